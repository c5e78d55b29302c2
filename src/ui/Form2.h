#pragma once

#include "platform/FileSystem.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace mirutana {

// The record viewer "記録を見る": the record files of the fixed folder "a:\"
// in a list, the chosen one as text. It only reads. Shown modally, so no
// band can be used meanwhile; "もどる" and the frame's close button hide it.
class Form2 final : public QDialog {
    Q_OBJECT

public:
    // The viewer's folder. It does not follow the record drive: with another
    // drive the files just written are not listed here.
    static constexpr const char *kFolder = "a:\\";

    explicit Form2(FileSystem &files, QWidget *parent = nullptr);

    // The work of "学習記録を見る": reads the folder's list afresh, empties
    // the text and shows the viewer modally, returning once it is hidden
    // again. When the folder cannot be read, nothing is shown and false is
    // returned; no message either.
    bool OpenViewer();

    // Shows the named file of the folder (LoadRecordFile): its text from the
    // top, or an empty text when it cannot be read.
    void File1_Click(const QString &name);

    QPlainTextEdit *text1() const { return text1_; }
    QListWidget *file1() const { return file1_; }
    QPushButton *command1() const { return command1_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window's load: size and place, on first use and after every close
    // by the frame.
    void Form2_Form_Load();
    void Command1_Click();

    FileSystem &files_;
    QPlainTextEdit *text1_;
    QListWidget *file1_;
    QPushButton *command1_;
    bool loaded_ = false;
    bool fitFrame_ = false;
};

} // namespace mirutana
