/*
 * Defines the fixed list of figure columns, built once on the first call and returned by reference
 * after that. Each column pairs a heading and a tip with a page-width share and two functions on
 * one LevelFigures: text gives what is shown and value gives what is sorted by. The helpers count
 * and share keep the lambdas short. share and the date column give −1 where there is nothing, so
 * those rows sort below every real figure.
 */
#include "figures/FigureColumns.h"

#include "figures/FigureText.h"

namespace mirutana::figures {
namespace {

std::string count(int n) { return std::to_string(n); }
// LevelFigures::share gives 0 when there are no problems. Here −1 stands in for that case, so a
// pupil with no problems sorts below one with a real 0% share.
double share(const LevelFigures &f, int n) { return f.problems == 0 ? -1.0 : f.share(n); }

} // namespace

// Turns each line break into a blank, so "○の割合\n(%)" becomes "○の割合 (%)" for the CSV and for other
// one-line uses.
std::string FigureColumn::flatCaption() const {
    std::string flat = caption;
    for (auto &c : flat)
        if (c == '\n') c = ' ';
    return flat;
}

const std::vector<FigureColumn> &FigureColumns::all() {
    using F = const LevelFigures &;
    // A function-local static, so it is built once, even if called from several threads. Only the
    // first-try share column has firstTryShare set. The widths add up to 105. The last-date value
    // is the count of days since the epoch, so dates sort in time order, and a missing date sorts
    // first as −1.
    static const std::vector<FigureColumn> columns{
        {"終えた\nセット", "最後の問題まで解いて終えたセット", 7, false, [](F f) { return count(f.setsFinished); },
         [](F f) { return double(f.setsFinished); }},
        {"途中で終わった\nセット",
         "終わりまで解かずに終わったセット（メニューボタンでもどった、ミルタナを終えた、書き込めなかった）", 9, false,
         [](F f) { return count(f.setsCutShort); }, [](F f) { return double(f.setsCutShort); }},
        {"問題数", "○・△・× のついた問題の数", 7, false, [](F f) { return count(f.problems); },
         [](F f) { return double(f.problems); }},
        {"○\n1回目で正解", "1回目の答えで正解した問題", 8, false, [](F f) { return count(f.firstTry); },
         [](F f) { return double(f.firstTry); }},
        {"△\n2回目以降で正解", "2回目か3回目の答えで正解した問題", 9, false, [](F f) { return count(f.later); },
         [](F f) { return double(f.later); }},
        {"×\n3回まちがい", "3回ともまちがえた問題", 8, false, [](F f) { return count(f.wrongThrice); },
         [](F f) { return double(f.wrongThrice); }},
        {"○の割合\n(%)", "問題数のうち 1回目で正解した割合", 7, true,
         [](F f) { return FigureText::percent(f.firstTry, f.problems); }, [](F f) { return share(f, f.firstTry); }},
        {"△の割合\n(%)", "問題数のうち 2回目か3回目で正解した割合", 7, false,
         [](F f) { return FigureText::percent(f.later, f.problems); }, [](F f) { return share(f, f.later); }},
        {"×の割合\n(%)", "問題数のうち 3回ともまちがえた割合", 7, false,
         [](F f) { return FigureText::percent(f.wrongThrice, f.problems); },
         [](F f) { return share(f, f.wrongThrice); }},
        {"1問の時間の\n中央値(秒)", "1問にかかった時間の中央値（問題が出てから最後の答えまで）", 9, false,
         [](F f) { return FigureText::seconds(f.medianSeconds); }, [](F f) { return f.medianSeconds; }},
        {"小数点の位置の\nまちがい", "数字は合っていて小数点の位置がちがう答え（1.2 を 12 や 0.12 と答えた）の回数", 9,
         false, [](F f) { return count(f.decimalPointErrors); }, [](F f) { return double(f.decimalPointErrors); }},
        {"書き方の\nまちがい", "値は合っていて書き方がちがう答え（1.20 や .5）の回数", 7, false,
         [](F f) { return count(f.formErrors); }, [](F f) { return double(f.formErrors); }},
        {"最後の日", "最後にセットをした日", 11, false, [](F f) { return FigureText::date(f.lastDate); },
         [](F f) { return f.lastDate ? double(f.lastDate->time_since_epoch().count()) : -1.0; }},
    };
    // Every caller gets the same vector, so the column order is the same everywhere.
    return columns;
}

} // namespace mirutana::figures
