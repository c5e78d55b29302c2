#pragma once

#include "drill/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "platform/QtFileSystem.h"
#include "rules/Windows31J.h"
#include "ui/BandPanel.h"
#include "ui/DrillBinding.h"
#include "ui/MainWindow.h"
#include "ui/WindowView.h"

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
// <folder>/copy/. The clock is a fake one, and unless asked otherwise the
// mark's wait takes no time. Clicks go to the real buttons; a message box
// that opens is answered with its first button and its text is kept.
class WindowHarness {
public:
    // configuration: the bytes of RECDRV.DAT; by default it names the two
    // folders.
    // timersAtOnce: false to let the marks' waits run on the fake clock
    // (advance it, then timers.fireDue()).
    explicit WindowHarness(const std::filesystem::path &folder, std::optional<std::string> configuration = {},
                           drill::ClockReading start = {2026, 6, 15, 9, 0, 0, 0}, bool timersAtOnce = true)
        : folder_(folder), files((folder / "data").string(), (folder / "exe").string()), clock(start),
          timers(clock, timersAtOnce), view(window, files, [this] { ++beeps; }),
          drill(view, clock, random, files, timers) {
        std::filesystem::create_directories(folder / "exe");
        std::filesystem::create_directories(folder / "rec");
        std::filesystem::create_directories(folder / "copy");
        TempFolder::writeBytes(folder / "exe" / "RECDRV.DAT",
                               configuration
                                   ? *configuration
                                   : *rules::Windows31J::encode(recordFolder() + "\r\n" + copyFolder() + "\r\n"));
        ui::DrillBinding::bind(window, drill);
        window.place();
        drill.startUp();
        window.show();
    }

    std::string recordFolder() const { return folder_.string() + "/rec/"; }
    std::string copyFolder() const { return folder_.string() + "/copy/"; }
    std::filesystem::path recordFile(int band) const { return files.nativePath(state(band).recordPaths().record); }
    std::filesystem::path copyFile(int band) const { return files.nativePath(state(band).recordPaths().copy); }
    const drill::Band &state(int band) const { return drill.band(drill::BandNumber(band)); }

    // A control of a band by its name and the band's index: "checkButton_0"
    // is band 1's check button.
    template <typename W = QWidget> W *find(const std::string &name) const {
        const std::size_t cut = name.rfind('_');
        if (cut == std::string::npos) throw std::runtime_error("no band in " + name);
        const drill::BandNumber band(std::stoi(name.substr(cut + 1)) + 1);
        W *w = window.bandPanel(band).findChild<W *>(QString::fromStdString(name.substr(0, cut)));
        if (!w) throw std::runtime_error("no widget " + name);
        return w;
    }
    static std::string member(const char *control, int index) { return control + ("_" + std::to_string(index)); }
    bool shown(const std::string &name) const { return find(name)->isVisible(); }
    ui::BandPanel &panel(int band) const { return window.bandPanel(drill::BandNumber(band)); }

    // Clicks a shown button; a message box it opens is answered. False when
    // the button is not shown.
    bool click(const std::string &name) {
        auto *button = find<QAbstractButton>(name);
        if (!button->isVisible()) return false;
        QTimer::singleShot(0, &window, [this] { answerMessage(); });
        button->click();
        QApplication::processEvents(); // the guard fires here when no box came
        return true;
    }

    void signIn(int band, const std::string &name, int setSize = 5) {
        find<QLineEdit>(member("nameBox", band - 1))->setText(QString::fromStdString(name));
        click(member(("setSize" + std::to_string(setSize)).c_str(), band - 1));
        click(member("startButton", band - 1));
    }
    void startLevel(int band, int level) { click(member(("levelButton" + std::to_string(level)).c_str(), band - 1)); }
    void type(int band, const std::string &text) {
        for (const char c : text) {
            if (c == '.')
                click(member("pointKey", band - 1));
            else
                click(member(("digitKey" + std::string(1, c)).c_str(), band - 1));
        }
    }
    // Clears the box, types with the keys and checks.
    void answer(int band, const std::string &text) {
        click(member("clearKey", band - 1));
        type(band, text);
        click(member("checkButton", band - 1));
    }
    void menu(int band) { click(member("menuButton", band - 1)); }
    std::string answerBox(int band) const {
        return find<QLineEdit>(member("answerBox", band - 1))->text().toStdString();
    }

    int question(int band) const { return state(band).problemNumber(); }
    std::string rightText(int band) const {
        const float value = state(band).currentProblem().answer();
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
        return std::string(text, end);
    }
    std::string wrongText(int band) const { return rightText(band) + "1"; }

    int beeps = 0;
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
    platform::QtFileSystem files;
    FakeClock clock;
    FakeTimers timers;
    ui::MainWindow window;
    ui::WindowView view;
    ScriptedRandom random;
    drill::Drill drill;
};

} // namespace mirutana::testing
