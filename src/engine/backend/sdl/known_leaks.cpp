// What LeakSanitizer, in builds that have it, is not to report: SDL never shuts down the D-Bus library.

// NOLINTBEGIN: the sanitizer chooses these names.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND
