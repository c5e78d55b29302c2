#include "figures/SetDating.h"

namespace mirutana::figures {

using namespace std::chrono;

SetDating::SetDating(const RecordFileSource &source, const std::optional<rules::RecordFileName> &name)
    : anchorDay_(source.modifiedDay), anchorSeconds_(source.modifiedSeconds) {
    if (!name) return;
    const year_month_day modified{source.modifiedDay};
    year_month_day signIn{modified.year(), month(static_cast<unsigned>(name->month)),
                          day(static_cast<unsigned>(name->day))};
    if (!signIn.ok()) return; // 31 April and the like: no date to trust
    // A file signed in late in December and last changed in January.
    if (sys_days(signIn) > source.modifiedDay + days(1)) {
        signIn = year_month_day{modified.year() - years(1), signIn.month(), signIn.day()};
        if (!signIn.ok()) return;
    }
    anchorDay_ = sys_days(signIn);
    anchorSeconds_ = name->hour * 3600 + name->minute * 60;
    anchorIsSignIn_ = true;
}

sys_days SetDating::dateOf(int startSeconds) const {
    // A minute of slack for clocks read at slightly different moments.
    constexpr int kSlack = 60;
    if (anchorIsSignIn_) {
        // Sets follow their sign-in: a start earlier in the day is after midnight.
        return startSeconds + kSlack < anchorSeconds_ ? anchorDay_ + days(1) : anchorDay_;
    }
    // Sets come before the file's last change: a later time of day is the day before.
    return startSeconds > anchorSeconds_ + kSlack ? anchorDay_ - days(1) : anchorDay_;
}

} // namespace mirutana::figures
