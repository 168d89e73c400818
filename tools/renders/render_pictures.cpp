// kv_renders FOLDER [NAME...]: draws pictures for a person to look at into PNG files in
// FOLDER: the table at several widths, angles and layouts, its hit-test map in false
// colours, the checks and dice in every style and a table in play, the visible table with
// checks of several seats, the status boxes at their four sizes, and the script editor
// window. With names, only those pictures ("table", "hitmap", "sprites", "visible",
// "status", "editor"). Built on demand: cmake --build BUILD --target kv_renders.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/script_area.h"
#include "editor_script.h"
#include "hit_map_fixture.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "roll/roll_effects.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "table/check_sprites.h"
#include "table/check_stacks.h"
#include "table/dice_sprites.h"
#include "table/sprite_pictures.h"
#include "table/sprite_seams.h"
#include "table/status_box.h"
#include "table/table_marks.h"
#include "table/table_marks_drawing.h"
#include "table/table_spotlight.h"
#include "table/visible_table.h"
#include "table_drawing_fixture.h"
#include "test_colors.h"

namespace kv {
namespace {

// A drawing fixture of the table's tests, set up for the time this object lives.
template <class Fixture>
struct Scene : Fixture {
    // SetUp can run here because the Fixture base is already built when this body starts. The test
    // runner is not involved, so nothing else would call it.
    Scene() { this->SetUp(); }
    // TearDown runs before the Fixture part is destroyed, while its pictures still exist. Locals
    // declared after the scene in a render function are gone by then.
    ~Scene() override { this->TearDown(); }
    // Googletest leaves TestBody pure virtual, so without this empty body no Scene object could be
    // made.
    void TestBody() override {}
};

// Raised by Save and read once at the end of main, so one file that can't be written costs the
// exit code but doesn't stop the remaining pictures.
int g_failures = 0;

// QImage takes the file format from the name's ending, so callers must pass a name ending in .png.
// Written paths go to standard output and failures to standard error, which keeps the output
// usable as a list of files.
void Save(const QImage& image, const QString& file) {
    if (image.save(file)) {
        std::printf("%s\n", file.toLocal8Bit().constData());
        return;
    }
    std::fprintf(stderr, "could not write %s\n", file.toLocal8Bit().constData());
    ++g_failures;
}

// The table at three widths, three angles and every layout, and a few more.
void RenderTables(const QString& folder) {
    Scene<test::TableDrawing> scene;
    test::InstallDiscSprites();
    GameState& g = gs();
    g.PlayerNames(1) = "A";
    g.PlayerNames(4) = "B";
    g.PlayerNames(7) = "C";
    g.Spotlight = 0;
    struct Render {
        int width, angle, layout;
        bool corner;
    };
    // The loops give 3 * 3 * 4 = 36 renders and the three pushed after them make 39. Width, angle,
    // layout and the corner suffix are all that tells the files apart, so a new entry must differ
    // in one of them or it overwrites an earlier picture.
    std::vector<Render> renders;
    for (int width : {624, 1248, 2400}) {
        for (int angle : {0, 30, 90}) {
            for (int layout = 1; layout <= 4; ++layout)
                renders.push_back({width, angle, layout, true});
        }
    }
    renders.push_back({500, 0, 1, false});
    renders.push_back({2000, 0, 2, false});
    renders.push_back({1248, 180, 1, true});
    for (const Render& r : renders) {
        g.PropBetsLayout = r.layout;
        // These flags hold -1 for on and 0 for off. Both follow corner, and a render with them off
        // gets the name suffix, as in table_w500_a0_l1_nocorner.png.
        g.UseBig68 = r.corner ? -1 : 0;
        g.UseMidwayBet = r.corner ? -1 : 0;
        scene.DrawWhole(r.width, r.angle);
        Save(scene.pictures.build.Image(), QStringLiteral("%1/table_w%2_a%3_l%4%5.png")
                                               .arg(folder)
                                               .arg(r.width)
                                               .arg(r.angle)
                                               .arg(r.layout)
                                               .arg(r.corner ? "" : "_nocorner"));
    }
}

// The hit-test map in false colours beside the drawn table.
void RenderHitMaps(const QString& folder) {
    Scene<test::HitMapTest> scene;
    test::InstallDiscSprites();
    // Set before the first DrawWhole, since the map is read back from the scene after each
    // drawing. The lambda captures nothing, so it doesn't depend on any local of this function.
    tableDrawSeams().DrawTableHotspots = [](TablePictures& p) { DrawTableHotspots(p); };
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.PlayerNames(4) = "Bob";
    g.PlayerNames(6) = "Cy";
    g.Spotlight = 0;
    struct Render {
        int width, angle, layout;
    };
    for (const Render& r : {Render{1248, 0, 1}, Render{1248, 30, 2}, Render{500, 30, 1},
                            Render{624, 90, 3}, Render{500, 0, 4}}) {
        g.PropBetsLayout = r.layout;
        scene.DrawWhole(r.width, r.angle);
        // Both pictures of a render share this stem, so that they sort side by side:
        // hitmap_w500_a30_l1_map.png and hitmap_w500_a30_l1_table.png.
        const QString base = QStringLiteral("%1/hitmap_w%2_a%3_l%4")
                                 .arg(folder)
                                 .arg(r.width)
                                 .arg(r.angle)
                                 .arg(r.layout);
        Save(scene.FalseColour(), base + QStringLiteral("_map.png"));
        Save(scene.pictures.build.Image(), base + QStringLiteral("_table.png"));
    }
}

// Every check look at two sizes, the dice in each style, and a table with many bets of
// several seats, lammers, both pucks, dice and the spotlight.
void RenderSprites(const QString& folder) {
    Scene<test::TableDrawing> scene;
    TablePictures& pictures = scene.pictures;
    SpritePictures sprites;
    GameState& g = gs();
    g.CheckStyle = 2;
    g.DiceStyle = 1;
    // The closure refers to the local sprites, so this seam must not be called once the function
    // has returned.
    tableDrawSeams().DrawChecksNDice = [&sprites](TablePictures& p) {
        DrawChecksNDice(p, sprites);
    };
    // Redraws the check, lammer and dice pictures for one radius with the styles set at that
    // moment, so a style must be set before the call. Lammers get 0.78 of the check radius,
    // rounded: 30 gives 23.4 and so 23, 14 gives 10.92 and so 11.
    const auto build = [&](int chipRadius) {
        g.ChipRadius = chipRadius;
        g.LammerRadius = static_cast<int>(std::nearbyint(chipRadius * 0.78));
        DrawChecksNDice(pictures, sprites);
    };
    {
        // Seven rows at a pitch of 70, with 20 to spare: 510 pixels high. Each row copies 65
        // pixels of the check picture, which leaves a strip of 5 between the looks.
        QImage sheet(700, 7 * 70 + 20, QImage::Format_RGB32);
        sheet.fill(QColor(0, 100, 40));
        QPainter painter(&sheet);
        for (int style = 1; style <= 7; ++style) {
            g.CheckStyle = style;
            build(30);
            painter.drawImage(QPoint(5, 5 + (style - 1) * 70), pictures.checks.Image(),
                              QRect(0, 0, 700, 65));
        }
        painter.end();
        Save(sheet, QStringLiteral("%1/checks_looks_r30.png").arg(folder));
        // The loop above leaves style 7 set, so the style is put back before the small checks are
        // built.
        g.CheckStyle = 2;
        build(14);
        Save(pictures.checks.Image(), QStringLiteral("%1/checks_r14.png").arg(folder));
        Save(pictures.lammers.Image(), QStringLiteral("%1/lammers_r14.png").arg(folder));
    }
    {
        g.ColorTable(5) = RGB(200, 0, 0);
        g.ColorTable(6) = test::kWhite;
        g.ColorTable(7) = RGB(0, 60, 200);
        g.ColorTable(8) = RGB(255, 255, 0);
        // Twelve cells of 44 pixels across, six faces for each of two dice, and one row for each
        // of the five styles: 548 by 230 with the margins.
        QImage sheet(6 * 44 * 2 + 20, 5 * 44 + 10, QImage::Format_RGB32);
        sheet.fill(QColor(0, 100, 40));
        QPainter painter(&sheet);
        for (int style = 1; style <= 5; ++style) {
            g.DiceStyle = style;
            build(14);
            Picture row(6 * 44 * 2, 44, RGB(0, 100, 40));
            // Origin 0, cosines 1 and sines 0 make table coordinates equal to pixels of the row,
            // so the dice land upright in their cells. DrawWhole has to set up a real table again
            // before anything is placed on it.
            g.TableOriginX = 0;
            g.TableOriginY = 0;
            g.TableScaleCosX = g.TableScaleCosY = 1;
            g.TableScaleSinX = g.TableScaleSinY = 0;
            // The second die's faces follow the first's, each centred in its cell: die 2 with face
            // 3 lies at 22 + 44 * (2 + 6) = 374.
            for (int die = 1; die <= 2; ++die)
                for (int face = 1; face <= 6; ++face)
                    DrawDieOnTable(sprites, row, 22 + 44 * (face - 1 + 6 * (die - 1)), 22, face,
                                   die);
            painter.drawImage(QPoint(5, 5 + (style - 1) * 44), row.Image());
        }
        painter.end();
        // Doubled with Qt's default fast scaling, which repeats pixels instead of blending them,
        // so single pixels of the small dice can be judged by eye.
        Save(sheet.scaled(sheet.size() * 2), QStringLiteral("%1/dice_styles.png").arg(folder));
        // The stock picture is whatever the last build left, that is the one for style 5.
        Save(sprites.diceStock.Image(), QStringLiteral("%1/dice_stock_tinted.png").arg(folder));
    }
    // A table in play.
    tableDrawSeams().DrawTableSpotlight = [&sprites](TablePictures& p) {
        DrawTableSpotlight(p, sprites);
    };
    g.Spotlight = 2;
    g.DiceStyle = 3;
    g.CheckStyle = 2;
    // The empty first name fills index 0, so that a seat number from 1 to 8 is the index itself.
    const char* names[] = {"", "Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
    for (int seat = 1; seat <= 8; ++seat) {
        g.PlayerNames(seat) = names[seat];
        SetRailPositions(seat);
    }
    g.PlayerCount = 8;
    struct Placed {
        int seat, bet;
        double amount;
    };
    // clang-format off
    const Placed bets[] = {
        {1, 43, 12},   {1, 44, 30},    {2, 43, 25},   {2, 49, 7},   {3, 43, 600}, {3, 32, 55},
        {4, 46, 10},   {4, 47, 20},    {5, 39, 30},   {5, 45, 15},  {6, 2, 41},   {6, 51, 6},
        {7, 43, 6500}, {7, 33, 18},    {8, 48, 130},  {8, 35, 5},   {1, 62, 2},   {5, 54, 10},
        {2, 57, 3},    {6, 90, 1},     {1, 101, 250}, {3, 102, 1234}, {5, 104, 77}, {8, 103, 5},
    };
    // clang-format on
    g.Payoffs(WonAmount, 47) = Money::FromWhole(1);
    g.Payoffs(StakeAmount, 47) = Money::FromWhole(2);
    g.Point = 6;
    for (const Placed& b : bets) g.BetAmount(b.seat, b.bet) = Money::FromDouble(b.amount);
    // Three different working states, each on a bet placed above: seat 5 on 39, seat 3 on 32 and
    // seat 6 on 2. Removing one of those bets would leave its state without a check to show it on.
    g.BetWorkingState(5, 39) = -1;
    g.BetWorkingState(3, 32) = 2;
    g.BetWorkingState(6, 2) = 1;
    g.Shooter = 4;
    g.Die1 = 3;
    g.Die2 = 5;
    struct Render {
        int width, angle, point, hidden;
    };
    // The file names carry only width and angle, so no two entries may share both, even with
    // different points. Just the last one passes a hidden value other than 0.
    const Render renders[] = {{1248, 0, 6, 0}, {1248, 30, 0, 0}, {624, 0, 10, 0}, {2000, 90, 4, 3}};
    for (const Render& r : renders) {
        g.Point = r.point;
        // The list is emptied for each render because its entries hold positions, and those of the
        // previous width and angle would be wrong here.
        g.ChipListCount = 0;
        scene.DrawWhole(r.width, r.angle);
        for (const Placed& b : bets) DrawBetChips(b.seat, b.bet);
        // The checks go onto a copy, so that build keeps the bare table for the second picture of
        // this render.
        pictures.table.BitBlt(0, 0, pictures.table.Width(), pictures.table.Height(), pictures.build,
                              0, 0, SRCCOPY);
        test::DrawChecksOf(pictures, r.hidden);
        test::DrawLammersOf(pictures, r.hidden);
        DrawPuck(pictures);
        DrawDiceAtShooter(pictures, sprites, true);
        g.SelectedPlayer = 2;
        g.SelectedTool = 3;
        g.ChipRingTick = 1;
        pictures.checkRingTimer = true;
        BlinkChipRing(pictures);
        g.SelectedTool = 991;
        BlinkChipRing(pictures);
        Save(pictures.table.Image(),
             QStringLiteral("%1/play_w%2_a%3.png").arg(folder).arg(r.width).arg(r.angle));
        // Copying the bare table again wipes the checks, lammers, dice and rings from the picture
        // just saved. The puck goes with them, which is why it is drawn a second time below.
        pictures.table.BitBlt(0, 0, pictures.table.Width(), pictures.table.Height(), pictures.build,
                              0, 0, SRCCOPY);
        DrawBetAmounts(pictures, false);
        DrawPuck(pictures);
        Save(pictures.table.Image(),
             QStringLiteral("%1/amounts_w%2_a%3.png").arg(folder).arg(r.width).arg(r.angle));
    }
}

// The visible table with checks of several seats, a selected seat and a tool.
void RenderVisibleTable(const QString& folder) {
    Scene<test::TableDrawing> scene;
    // Starts from default seams, so that hooks set by an earlier picture don't mix with the disc
    // sprites. The same reset at the end keeps the disc sprites out of the pictures that follow.
    spriteSeams() = SpriteSeams{};
    test::InstallDiscSprites();
    TableView view{scene.pictures};
    InstallTableView(view);
    GameState& g = gs();
    g.PropBetsLayout = 1;
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet : {43, 44, 33, 62, 49}) {
            // The count goes up before the entry is written, so the list starts at 1. Eight seats
            // with five bets each give 40 entries.
            ++g.ChipListCount;
            // The third value runs from 1 to 5 and changes from seat to seat: seat 1 on bet 43
            // gives 1 + 44 % 5 = 5, seat 2 gives 1 + 45 % 5 = 1.
            g.ChipList(g.ChipListCount) = ChipDisplayEntry{
                seat, bet, 1 + (seat + bet) % 5, g.ChipSpotX(seat, bet), g.ChipSpotY(seat, bet)};
            if (bet < 100) g.BetAmount(seat, bet) += Money::FromWhole(5);
        }
    }
    // This bet has an amount but no entry in the check list, unlike those of the loop.
    g.BetAmount(2, 9) = Money::FromWhole(5);
    g.SelectedPlayer = 3;
    g.SelectedTool = 992;
    g.TableClickMode = 1;
    // The picture size here and the window area given to CenterTable must agree. Draw width and
    // angle are set before the scale products, and the table is centred only after those, just
    // before it is drawn.
    view.pictures.SetTableSize(1400, 700);
    g.TableDrawWidth = 1248;
    SetTableAngle(0);
    SetTableScaleProducts();
    CenterTable(TableWindowArea{1400, 700, 0, 0, 0}, 0);
    DrawTable(view.pictures);
    Save(view.pictures.table.Image(), folder + QStringLiteral("/visible_table.png"));
    spriteSeams() = SpriteSeams{};
}

// The four sizes of the status boxes, with a shooter and a selected player.
void RenderStatusBoxes(const QString& folder) {
    Scene<test::TableDrawing> scene;
    StatusBoxes boxes;
    GameState& g = gs();
    // Each call also raises PlayerCount, so a seat must be entered only once.
    const auto seat = [&g](int s, const char* name, double bankroll, double invested,
                           double onTable) {
        g.PlayerNames(s) = name;
        g.Bankroll(s) = Money::FromDouble(bankroll);
        g.InvestedBankroll(s) = Money::FromDouble(invested);
        g.TotalOnTable(s) = Money::FromDouble(onTable);
        ++g.PlayerCount;
    };
    // Ann's bankroll lies above what she invested and Bob's below, so the two boxes show both
    // cases.
    seat(1, "Ann", 1000.5, 900, 55);
    seat(2, "Bob", 250, 500, 0);
    g.BetAmount(1, 43) = Money::FromWhole(10);
    g.BetAmount(1, 44) = Money::FromWhole(20);
    g.SelectedPlayer = 2;
    g.Shooter = 1;
    g.Die1 = 6;
    g.Die2 = 3;
    QImage sheet(2 * 300 + 30, 4 * 150, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter p(&sheet);
    for (int size = 0; size <= 3; ++size) {
        g.StatusBoxSizeIndex = size;
        // The size is held twice, in the game state and in the boxes, and both must be set to the
        // same value before drawing.
        boxes.SetSize(size);
        DrawStatusBoxes(boxes);
        p.drawImage(10, 5 + 150 * size, boxes.box[1].Image());
        p.drawImage(320, 5 + 150 * size, boxes.box[2].Image());
    }
    p.end();
    Save(sheet, folder + QStringLiteral("/status_boxes.png"));
}

// The script editor window with a coloured, indented script, line numbers and a
// selection.
void RenderEditor(const QString& folder) {
    // No Scene does the set-up here, so state, hooks and message port are put in place by hand and
    // the last two are cleared again at the end.
    ResetGameState();
    hooks() = GameHooks{};
    ports().SetMessage(std::make_unique<RecordingMessagePort>());
    SetDefaults();
    // The process number in the name keeps two runs at the same time from sharing a folder, which
    // matters because the whole folder is deleted at the end.
    const std::filesystem::path programFolder =
        std::filesystem::temp_directory_path() /
        ("kv_renders_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(programFolder);
    GameState& g = gs();
    g.ProgramFolder = programFolder.string() + "/";
    // Must come after the hooks were cleared above, which would wipe what is installed here, and
    // before the window is shown.
    InstallUiHooks();
    InstallAutoBetEditor();
    test::UseEditorViewOptions();
    test::SeatWithScript(
        1, "Ann",
        {"' Press after a seven-out", "x = 1", "If cs1 = 5 Then", "   bet 5 on field",
         "   If x > 2 Then", "      : 10 : x = x + 1", "   EndIf", "EndIf", "Do",
         "   GoSub : \"more\" :", "Loop", "if lower then"});
    test::SeatWithScript(4, "Bob", {});
    g.ScriptLineDepth(1) = {0, 0, 0, 1, 1, 2, 2, 2, 1, 1, 1, 1, 0};
    g.ShowScriptLineNumbers = -1;
    frmAutoBet* w = ShowAutoBetWindow(nullptr, false);
    w->resize(900, 520);
    // No event loop is running, so pending resize and layout events are handled here, before the
    // lines are arranged for the new size.
    QCoreApplication::processEvents();
    w->ColorArrangeLines();
    w->picLoggedBets->setFocus();
    w->SetSelection({3, 4, 12, 4});
    w->DisplayAllLoggedLines();
    QCoreApplication::processEvents();
    Save(w->grab().toImage(), folder + QStringLiteral("/editor_window.png"));
    w->close();
    // Qt's processEvents doesn't carry out deferred deletions, so they are sent by hand. This must
    // happen while the port, the hooks and the program folder still exist, and w must not be used
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ports().SetMessage(nullptr);
    hooks() = GameHooks{};
    std::error_code ec;
    // The error_code form doesn't throw, so a folder that can't be deleted neither ends the run
    // nor changes the exit code.
    std::filesystem::remove_all(programFolder, ec);
}

}  // namespace
}  // namespace kv

// Exit codes: 0 when every picture was written, 1 when the folder or a picture could not be, 2 for
// a missing folder argument or an unknown picture name.
int main(int argc, char** argv) {
    // Qt reads this variable while QApplication is constructed, so it is set first. The offscreen
    // platform needs no display; a value given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [table|hitmap|sprites|visible|status|editor]...\n",
                     argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also makes missing parent folders and succeeds if the folder is already there.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "could not make the folder %s\n", argv[1]);
        return 1;
    }
    // Pictures are drawn in the order of this table, not that of the command line, and a name
    // given twice is drawn once. A new entry also belongs in the usage text.
    const struct {
        const char* name;
        void (*render)(const QString&);
        // clang-format off
    } kPictures[] = {
        {"table", kv::RenderTables},          {"hitmap", kv::RenderHitMaps},        {"sprites", kv::RenderSprites},
        {"visible", kv::RenderVisibleTable},  {"status", kv::RenderStatusBoxes},    {"editor", kv::RenderEditor},
    };
    // clang-format on
    std::vector<std::string> asked(argv + 2, argv + argc);
    // All names are checked before anything is drawn, so a typing error in the last one doesn't
    // leave half a set of pictures.
    for (const std::string& name : asked) {
        bool known = false;
        for (const auto& p : kPictures) known = known || name == p.name;
        if (!known) {
            std::fprintf(stderr, "no pictures named %s\n", name.c_str());
            return 2;
        }
    }
    for (const auto& p : kPictures) {
        // An empty list of names means every picture.
        if (!asked.empty() && std::find(asked.begin(), asked.end(), p.name) == asked.end())
            continue;
        p.render(folder);
    }
    return kv::g_failures == 0 ? 0 : 1;
}
