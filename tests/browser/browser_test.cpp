/*
 * Checks the file browser against a small tree of real folders and files made anew for each test.
 * Some tests build the list directly and read its captions, types and description; others run the
 * whole browser in a playthrough, feed it keys and look at the path it returns and the folder it
 * ends in. Between them they cover titles read from inside games, hidden names, letters that the
 * font lacks, and the checks and previews of pictures, songs and sounds.
 */
#include "browser/browser.h"

#include "browser/browse_list.h"
#include "engine/graphics/bmp.h"
#include "support/engine_test.h"

namespace mirabolt {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

// Each text becomes a record of 40 bytes: its length in two bytes, low one first, then the text,
// padded with zeros. "The Quest" starts with 9, 0. A text of more than 38 bytes would be cut.
std::string browse_text(std::string name, std::string about) {
    const auto record = [](std::string text) {
        text.insert(0, {static_cast<char>(text.size()), 0});
        text.resize(40);
        return text;
    };
    return record(std::move(name)) + record(std::move(about));
}

class Browser : public EngineTest {
protected:
    Browser() {
        for (const char* name : {"games", "games/More", "games/old.tmp", "games/.git", "games/z.rpgdir"}) {
            make_folder(name);
        }
        write_text("games/z.rpgdir/BROWSE.TXT", browse_text("A Folder Game", "In place"));
        // The four bytes after the name and its zero are the size, high word first: 0x50 is 80,
        // the two records of 40. The s suffix keeps the zeros inside the literal, which would
        // otherwise end it.
        write_text("games/a.RPG", "BROWSE.TXT\0\0\0\x50\0"s + browse_text("The Quest", "Go forth"));
        for (const char* name : {"games/bare.rpg", "games/.hidden.rpg", "games/More/deep.rpg"})
            touch_file(name);
    }

    BrowseState list(BrowseKind kind, const std::string& mask) const {
        BrowseState state{kind, mask, path("temp"), path("games/")};
        rebuild_browse_list(state);
        return state;
    }

    static Texts captions(const BrowseState& state, EntryType type) {
        Texts texts;
        for (const BrowseEntry& entry : state.entries) {
            if (entry.type == type) texts.push_back(entry.caption);
        }
        return texts;
    }

    // The lambda works on the fixture's own members: browse_files() moves folder along as the keys
    // change it, and answer keeps its old text until the call returns.
    Playthrough browse() {
        return Playthrough(
            [this] { answer = browse_files(BrowseKind::Games, folder, "*.rpg", path("temp"), 1); });
    }

    std::string folder = path("games");
    std::string answer = "none";
};

TEST_F(Browser, ListsGamesByTheirLongNames) {
    const BrowseState state = list(BrowseKind::Games, "*.rpg");
    EXPECT_EQ(captions(state, EntryType::Subfolder), Texts{"More"});
    // Captions are sorted without regard to case. A folder named .rpgdir counts as a game, the
    // capital .RPG fits the mask, and an empty file falls back on its file name.
    EXPECT_EQ(captions(state, EntryType::File), (Texts{"A Folder Game", "bare.rpg", "The Quest"}));
    EXPECT_EQ(state.about, "In place");
    EXPECT_EQ(state.entries.back().about, "Go forth");
    // Reading the titles must leave no extracted files behind in the temporary folder.
    EXPECT_TRUE(list_folder("temp", "*", EntryKind::File).empty());
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(Browser, HiddenFilesAndFoldersAreShownTogether) {
    BrowseState state{BrowseKind::Games, "*.rpg", path("temp"), path("games/"), HiddenNames::List};
    rebuild_browse_list(state);
    EXPECT_EQ(captions(state, EntryType::Subfolder), (Texts{".git", "More"}));
    EXPECT_EQ(captions(state, EntryType::File),
              (Texts{".hidden.rpg", "A Folder Game", "bare.rpg", "The Quest"}));
}

TEST_F(Browser, KeysWalkTheFoldersAndPickAGame) {
    const struct {
        std::vector<Key> keys;
        std::string answer;
        std::string folder;
    } cases[] = {
        {{Key::Esc}, "", "games/"},
        {{Key::Semicolon, Key::Enter}, path("games/z.rpgdir"), "games/"},
        {{Key::End, Key::Space}, path("games/a.RPG"), "games/"},
        {{Key::Up, Key::Enter, Key::Enter}, path("games/More/deep.rpg"), "games/More/"},
        {{Key::Up, Key::Enter, Key::Backspace, Key::B, Key::Enter}, path("games/bare.rpg"), "games/"},
        {{Key::Up, Key::Up, Key::Up, Key::Enter, Key::Esc}, "", ""},
    };
    for (const auto& c : cases) {
        // The run before may have ended in another folder, so the start is set again.
        folder = path("games");
        Playthrough play = browse();
        for (const Key key : c.keys) play.press(key);
        ASSERT_TRUE(play.finished());
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(folder, path(c.folder));
    }
}

TEST_F(Browser, NamesThatTheFontLacksStillShow) {
    make_folder("games/игры");
    make_folder("games/café 遊び");
    // One question mark stands for each character, not for each byte: the four Cyrillic letters
    // take eight bytes in UTF-8.
    EXPECT_EQ(captions(list(BrowseKind::Games, "*.rpg"), EntryType::Subfolder),
              (Texts{"????", "caf? ??", "More"}));
}

TEST_F(Browser, CtrlHShowsHiddenFilesAndFolders) {
    Playthrough play = browse();
    play.press_with(Key::Ctrl, Key::H);
    play.press(Key::Enter);
    EXPECT_EQ(answer, path("games/.hidden.rpg"));

    make_folder("games/.saved");
    touch_file("games/.saved/kept.rpg");
    answer = "none";
    Playthrough again = browse();
    again.press_with(Key::Ctrl, Key::H);
    // Above the first game come More, .saved and .git, so two steps up land on .saved.
    for (const Key key : {Key::Up, Key::Up, Key::Enter, Key::Enter}) again.press(key);
    EXPECT_EQ(answer, path("games/.saved/kept.rpg"));
}

TEST_F(Browser, PicturesAreTestedForTheirPurpose) {
    write_page_bmp("games/screen.bmp", Page::First, {});
    // A picture of 4 x 4 is no screen, yet its colors will do as a palette, so the two lists below
    // judge it differently.
    write_bmp8("games/small.bmp", {4, 4, Bytes(16)}, {});
    write_text("games/text.bmp", "no picture");
    write_text("games/old.mas", "\xFD\x0D\x9E\0\0\0\x06"s);
    write_text("games/bad.mas", "");

    const BrowseState screens = list(BrowseKind::Screens, "*.bmp");
    EXPECT_EQ(captions(screens, EntryType::File), Texts{"screen.bmp"});
    EXPECT_EQ(captions(screens, EntryType::InvalidFile), Texts{"small.bmp"});
    EXPECT_EQ(screens.about, "320*200 pixels, 8-bit color");

    const BrowseState palettes = list(BrowseKind::MasterPalettes, "");
    EXPECT_EQ(captions(palettes, EntryType::File), (Texts{"old.mas", "screen.bmp", "small.bmp"}));
    EXPECT_EQ(palettes.about, "MAS format");
}

TEST_F(Browser, SongsAndSoundsArePreviewed) {
    write_text("games/good.mid", "MThd");
    write_text("games/bad.xm", "MThd");
    write_text("games/ding.wav", "RIFF");

    BrowseState songs = list(BrowseKind::Songs, "");
    // Building the list already plays the entry under the cursor. Moving on to an invalid one has
    // to silence that song as well.
    EXPECT_EQ(backend.songs, Texts{"good.mid"});
    ++songs.cursor;
    browse_entry_info(songs);
    EXPECT_EQ(songs.about, "Not a valid music file");
    EXPECT_FALSE(backend.music_playing);

    BrowseState sounds = list(BrowseKind::SoundEffects, "");
    EXPECT_NE(backend.channels[0].chunk, nullptr);
    stop_previews(sounds);
    EXPECT_EQ(backend.channels[0].chunk, nullptr);
}

}  // namespace
}  // namespace mirabolt
