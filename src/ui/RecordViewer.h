#pragma once

#include "drill/FileSystem.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace mirutana::ui {

// The record viewer "記録を見る": the record files of the fixed folder "a:\"
// in a list, the chosen one as text. It only reads. Shown modally, so no
// band can be used meanwhile; "もどる" and the frame's close button hide it.
class RecordViewer final : public QDialog {
    Q_OBJECT

public:
    // The viewer's folder. It does not follow the record drive: with another
    // drive the files just written are not listed here.
    static constexpr const char *kFolder = "a:\\";

    explicit RecordViewer(drill::FileSystem &files, QWidget *parent = nullptr);

    // The work of "学習記録を見る": reads the folder's list afresh, empties
    // the text and shows the viewer modally, returning once it is hidden
    // again. When the folder cannot be read, nothing is shown and false is
    // returned; no message either.
    bool showRecords();

    // Shows the named file of the folder (LoadRecordFile): its text from the
    // top, or an empty text when it cannot be read.
    void showFile(const QString &name);

    QPlainTextEdit *recordText() const { return recordText_; }
    QListWidget *fileList() const { return fileList_; }
    QPushButton *backButton() const { return backButton_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window's load: size and place, on first use and after every close
    // by the frame.
    void placeWindow();
    qreal scaleNow() const;
    void goBack();

    drill::FileSystem &files_;
    QPlainTextEdit *recordText_;
    QListWidget *fileList_;
    QPushButton *backButton_;
    bool loaded_ = false;
    bool fitFrame_ = false;
};

} // namespace mirutana::ui
