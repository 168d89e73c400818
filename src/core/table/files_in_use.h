// The files-in-use window's contents: the folders and files the game uses now, in the
// sections it shows them, and where each heading, name, value and rule is drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ports/language.h"
#include "ui/message_box.h"

namespace kv {

// One line pair of a section: a player's name (empty for a section of one value) and
// the folder or file.
struct FilesInUseEntry {
    std::string name;
    std::string path;
    friend bool operator==(const FilesInUseEntry&, const FilesInUseEntry&) = default;
};

struct FilesInUseSection {
    std::string heading;
    bool perPlayer = false;  // one entry for each listed player, possibly none
    std::vector<FilesInUseEntry> entries;
};

// The sections for the game state as it is now, headings in its language: the program
// folder, the game file, the events log, the dice roll file and the probability file;
// then, while a player is seated, the auto-bet files and sessions logs of the seats that
// have one.
std::vector<FilesInUseSection> FilesInUseSections();

// The window's caption in a language ("Path" for a language outside 0 to 5).
std::string PathWindowCaption(LanguageId language);

// The picture box inside a window of the given inner size whose design margins are
// marginLeft and marginTop.
PixelRect PathPictureBox(int innerWidth, int innerHeight, int marginLeft, int marginTop);

// What the picture shows, one item at a time, in pixels of the picture.
struct PathDrawItem {
    enum class Kind { HeadingBox, Heading, Name, Value, Rule };
    Kind kind;
    int x = 0, y = 0;    // top left of a text; first corner of a box or rule
    int x2 = 0, y2 = 0;  // second corner of a box or rule
    std::string text;
};

struct PathPictureMetrics {
    int lineHeight = 0;    // height of a blank at the heading size, whole pixels
    double wWidth = 0;     // width of "W" at 9 points
    int pictureWidth = 0;  // inner width of the picture
    std::function<int(const std::string&)> headingWidth;  // text width of a heading
};

// The draw list of the sections with the scroll bars at hScroll and vScroll.
std::vector<PathDrawItem> LayoutPathPicture(const std::vector<FilesInUseSection>& sections,
                                            const PathPictureMetrics& m, int hScroll, int vScroll);

}  // namespace kv
