#pragma once

#include "figures/PupilSummary.h"
#include "summary/PupilSetReader.h"

#include <QAbstractItemModel>
#include <QFutureWatcher>

#include <deque>
#include <optional>

namespace mirutana::summary {

// A pupil's sets, newest first, each opening into its problems with every
// answer as typed. The answers are read from the files a page at a time,
// off the window's thread, as the view scrolls down to them: a year's file
// is never held whole. The view asks for a page by readMore(), not by
// canFetchMore(), which a tree view calls at every layout and so would read
// every page.
class PupilSetsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr std::size_t kPageSize = 200;
    // The set's place in its file, which stays while files are read again.
    static constexpr int kKeyRole = Qt::UserRole;

    explicit PupilSetsModel(QObject *parent = nullptr);
    ~PupilSetsModel() override;

    // Shows the pupil's sets from their first page; `working` is the set
    // they are doing now, if any.
    void showPupil(const QString &folder, const figures::PupilSummary &pupil);
    void clear();
    // Reads the next page, unless one is on its way or all are read.
    void readMore();
    const figures::PupilSummary *pupil() const { return pupil_ ? &*pupil_ : nullptr; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;

signals:
    // A page was read and its rows are in place.
    void pageRead();

private:
    void pageArrived();
    QVariant setRowData(int row, int column, int role) const;
    QVariant problemData(int set, int row, int column, int role) const;

    QString folder_;
    std::optional<figures::PupilSummary> pupil_;
    std::deque<figures::SetDetail> sets_; // the pages read so far
    QFutureWatcher<PupilSetReader::Page> reading_;
    bool pending_ = false;
    int generation_ = 0; // of the pupil shown, so that a late page is dropped
    int readingGeneration_ = 0;
};

} // namespace mirutana::summary
