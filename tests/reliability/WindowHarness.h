#pragma once

#include "app/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/PauseFreeScreen.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "platform/qt/QtFileSystem.h"
#include "records/Windows31J.h"
#include "ui/DrillBinding.h"
#include "ui/Form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirutana::testing {

// The main window bound to the drill as the program binds them, on real
// files: RECDRV.DAT beside a stand-in executable names <folder>/rec/ and
// <folder>/copy/. The clock is a fake one on which the mark's pause takes
// no time. Clicks go to the real buttons; a message box that opens is
// answered with its first button and its text is kept.
class WindowHarness {
public:
    static constexpr int kLevelButtons[] = {1, 3, 4, 9, 12, 13, 14, 15, 16, 17};

    // configuration: the bytes of RECDRV.DAT; by default it names the two
    // folders.
    explicit WindowHarness(const std::filesystem::path &folder, std::optional<std::string> configuration = {},
                           ClockReading start = {2026, 6, 15, 9, 0, 0, 0})
        : folder_(folder), files((folder / "data").string(), (folder / "exe").string()), clock(start),
          screen(form.screen(), clock), drill(screen, clock, random, files) {
        std::filesystem::create_directories(folder / "exe");
        std::filesystem::create_directories(folder / "rec");
        std::filesystem::create_directories(folder / "copy");
        TempFolder::writeBytes(folder / "exe" / "RECDRV.DAT",
                               configuration ? *configuration
                                             : *Windows31J::encode(recordFolder() + "\r\n" + copyFolder() + "\r\n"));
        DrillBinding::bind(form, drill);
        form.Form_Load();
        form.show();
    }

    std::string recordFolder() const { return folder_.string() + "/rec/"; }
    std::string copyFolder() const { return folder_.string() + "/copy/"; }
    std::filesystem::path recordFile(int band) const { return files.nativePath(drill.state().BandRecordPath.at(band)); }
    std::filesystem::path copyFile(int band) const { return files.nativePath(drill.state().BandCopyPath.at(band)); }

    template <typename W = QWidget> W *find(const std::string &name) const {
        W *w = form.findChild<W *>(QString::fromStdString(name));
        if (!w) throw std::runtime_error("no widget " + name);
        return w;
    }
    static std::string member(const char *control, int index) { return control + ("_" + std::to_string(index)); }
    bool shown(const std::string &name) const { return find(name)->isVisible(); }

    // Clicks a shown button; a message box it opens is answered. False when
    // the button is not shown.
    bool click(const std::string &name) {
        auto *button = find<QAbstractButton>(name);
        if (!button->isVisible()) return false;
        QTimer::singleShot(0, &form, [this] { answerMessage(); });
        button->click();
        QApplication::processEvents(); // the guard fires here when no box came
        return true;
    }

    void signIn(int band, const std::string &name, int setSize = 5) {
        find<QLineEdit>(member("Text2", band - 1))->setText(QString::fromStdString(name));
        static const char *options[] = {"Option1", "Option2", "Option3"};
        click(member(options[setSize == 5 ? 0 : setSize == 8 ? 1 : 2], band - 1));
        click(member("Command19", band - 1));
    }
    void startLevel(int band, int level) {
        click(member(("Command" + std::to_string(kLevelButtons[level - 1])).c_str(), band - 1));
    }
    void type(int band, const std::string &text) {
        for (const char c : text) {
            if (c == '.')
                click(member("Command11", band - 1));
            else
                click("Command6_" + std::to_string(Form1::digitMember(band, c - '0')));
        }
    }
    // Clears the box, types with the keys and checks.
    void answer(int band, const std::string &text) {
        click(member("Command7", band - 1));
        type(band, text);
        click(member("Command5", band - 1));
    }
    void menu(int band) { click(member("Command18", band - 1)); }
    std::string answerBox(int band) const { return find<QLineEdit>(member("Text1", band - 1))->text().toStdString(); }

    int question(int band) const { return drill.state().problemCounter(band); }
    std::string rightText(int band) const {
        const BandState &s = drill.state();
        const float value = s.problemEntry(band, s.problemCounter(band), BandState::Answer);
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
        return std::string(text, end);
    }
    std::string wrongText(int band) const { return rightText(band) + "1"; }

    std::vector<std::string> messages; // texts of the boxes answered
    std::vector<std::string> titles;

private:
    void answerMessage() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        messages.push_back(box->text().toStdString());
        titles.push_back(box->windowTitle().toStdString());
        box->buttons().front()->click();
    }

    std::filesystem::path folder_;

public:
    QtFileSystem files;
    FakeClock clock;
    Form1 form;
    PauseFreeScreen screen;
    ScriptedRandom random;
    Drill drill;
};

} // namespace mirutana::testing
