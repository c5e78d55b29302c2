/*
 * Shows a pupil's sets as a two-level tree: each top row is a set, and its child rows are that
 * set's problems with every attempt as typed. The top rows take their text from the summary's
 * overview of each set, but there are only as many of them as there are set details read so far.
 * showPupil resets the model and asks for the first page. readMore reads a page on a pool thread,
 * and pageArrived appends that page's sets as rows and emits pageRead. Only one read is on its way
 * at a time, guarded by pending_. A generation number, raised by showPupil and clear, lets a page
 * meant for an earlier pupil be dropped.
 */
#include "summary/PupilSetsModel.h"

#include "figures/FigureText.h"
#include "figures/SetTexts.h"
#include "summary/QtText.h"

#include <QColor>
#include <QtConcurrent/QtConcurrentRun>

namespace mirutana::summary {
namespace {

// Top rows carry no parent; a problem's row carries its set's row + 1.
constexpr quintptr kTop = 0;

} // namespace

PupilSetsModel::PupilSetsModel(QObject *parent) : QAbstractItemModel(parent) {
    // The finished signal reaches pageArrived on the model's own thread, so sets_ and the row
    // signals only ever change there.
    connect(&reading_, &QFutureWatcher<PupilSetReader::Page>::finished, this, &PupilSetsModel::pageArrived);
}

// A read still on its way is waited for, so the watcher is not destroyed while its future runs.
PupilSetsModel::~PupilSetsModel() { reading_.waitForFinished(); }

void PupilSetsModel::showPupil(const QString &folder, const figures::PupilSummary &pupil) {
    beginResetModel();
    folder_ = folder;
    pupil_ = pupil;
    sets_.clear();
    // Raising the generation makes any page already on its way stale. Clearing pending_ lets
    // readMore start this pupil's first page at once.
    ++generation_;
    pending_ = false;
    endResetModel();
    readMore();
}

void PupilSetsModel::clear() {
    beginResetModel();
    pupil_.reset();
    sets_.clear();
    ++generation_;
    pending_ = false;
    endResetModel();
}

void PupilSetsModel::readMore() {
    // No read happens without a pupil, while a page is pending, or once every set has been read.
    // With 450 sets and full pages, reads start at 0, 200 and 400, and then the guard stops.
    if (!pupil_ || pending_ || sets_.size() >= pupil_->sets().size()) return;
    pending_ = true;
    readingGeneration_ = generation_;
    // A slow share must not hold the window.
    reading_.setFuture(QtConcurrent::run([folder = folder_, pupil = *pupil_, first = sets_.size()] {
        return PupilSetReader::readPage(folder, pupil, first, kPageSize);
    }));
}

void PupilSetsModel::pageArrived() {
    // The stale page is not taken. readMore then starts the current pupil's page, if there is one.
    if (readingGeneration_ != generation_) { // another pupil meanwhile
        pending_ = false;
        readMore();
        return;
    }
    pending_ = false;
    PupilSetReader::Page page = reading_.result();
    if (!page.sets.empty()) {
        // New rows go at the end. With 200 rows present and a page of 200, rows 200 to 399 are
        // inserted. An empty page inserts nothing but still emits pageRead.
        const int first = static_cast<int>(sets_.size());
        beginInsertRows({}, first, first + static_cast<int>(page.sets.size()) - 1);
        for (figures::SetDetail &set : page.sets) sets_.push_back(std::move(set));
        endInsertRows();
    }
    emit pageRead();
}

QModelIndex PupilSetsModel::index(int row, int column, const QModelIndex &parent) const {
    if (!hasIndex(row, column, parent)) return {};
    // A top row's id is 0, and a problem row's id is its set's row plus 1. So the problems of set
    // row 0 carry 1, and no child id is 0.
    if (!parent.isValid()) return createIndex(row, column, kTop);
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex PupilSetsModel::parent(const QModelIndex &child) const {
    if (!child.isValid() || child.internalId() == kTop) return {};
    // The id is turned back into the set row: id 5 gives set row 4, in column 0.
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kTop);
}

int PupilSetsModel::rowCount(const QModelIndex &parent) const {
    if (!parent.isValid()) return static_cast<int>(sets_.size());
    // Only column 0 of a set row has children; problem rows have none.
    if (parent.internalId() != kTop || parent.column() != 0) return 0;
    return static_cast<int>(sets_[static_cast<std::size_t>(parent.row())].problems.size());
}

// Set rows fill columns 0 to 3 and leave column 4 empty; problem rows use all five.
int PupilSetsModel::columnCount(const QModelIndex &) const { return 5; }

bool PupilSetsModel::hasChildren(const QModelIndex &parent) const { return rowCount(parent) > 0; }

QVariant PupilSetsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The captions are fetched on every call; a section past their count gets an empty caption.
    const std::vector<std::string> captions = figures::SetTexts::captions();
    return section >= 0 && static_cast<std::size_t>(section) < captions.size()
               ? qs(captions[static_cast<std::size_t>(section)])
               : QString();
}

QVariant PupilSetsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || !pupil_) return {};
    if (index.internalId() == kTop) return setRowData(index.row(), index.column(), role);
    return problemData(static_cast<int>(index.internalId() - 1), index.row(), index.column(), role);
}

QVariant PupilSetsModel::setRowData(int row, int column, int role) const {
    const figures::SetOverview &set = pupil_->sets()[static_cast<std::size_t>(row)];
    const bool working = row == pupil_->workingSet;
    // The key is "path:line" of the set's source, which identifies the same set after the files
    // are read again.
    if (role == kKeyRole) return QStringLiteral("%1:%2").arg(qs(set.sourcePath())).arg(set.lineNumber);
    // The result column of the set being worked on now is shown in green.
    if (role == Qt::ForegroundRole && column == 2 && working) return QColor(0x1e, 0x7b, 0x34);
    if (role != Qt::DisplayRole) return {};
    switch (column) {
    case 0:
        return QStringLiteral("%1 %2").arg(qs(figures::FigureText::shortDate(set.date)),
                                           qs(figures::SetTexts::clock(set.startSeconds)));
    case 1:
        return qs(figures::FigureText::level(set.level));
    case 2:
        return qs(figures::SetTexts::result(working, set.finished));
    case 3:
        return qs(figures::SetTexts::marks(set));
    default:
        return QString();
    }
}

QVariant PupilSetsModel::problemData(int set, int row, int column, int role) const {
    const figures::ProblemDetail &problem =
        sets_[static_cast<std::size_t>(set)].problems[static_cast<std::size_t>(row)];
    if (role == Qt::TextAlignmentRole && column == 4) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // The attempts column turns red for any outcome other than right at the first try.
    if (role == Qt::ForegroundRole && column == 3 && problem.outcome != rules::ProblemResult::RightFirst)
        return QColor(0xc0, 0x39, 0x2b);
    if (role != Qt::DisplayRole) return {};
    switch (column) {
    case 0:
        return qs(problem.problem) + QStringLiteral(" =");
    case 1:
        return qs(problem.rightAnswer);
    case 2:
        return qs(figures::SetTexts::outcome(problem.outcome));
    case 3: {
        QStringList typed;
        // The attempts are joined in order. Typing 12 wrongly and then 13 rightly shows "12 × → 13
        // ○".
        for (const figures::AttemptDetail &attempt : problem.attempts)
            typed << QStringLiteral("%1 %2").arg(qs(attempt.typed),
                                                 attempt.right ? QStringLiteral("○") : QStringLiteral("×"));
        return typed.join(QStringLiteral(" → "));
    }
    default:
        // Column 4 holds the problem's seconds, right-aligned above.
        return QString::number(problem.seconds);
    }
}

} // namespace mirutana::summary
