/*
 * Builds the sample game and writes it to the path given; a wrong argument count or an exception
 * ends in failure.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "sample/sample_game.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sample FILE.rpg\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        sample::make_game().write_archive(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
