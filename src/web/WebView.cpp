/*
 * Forwards each call of the drill's view to a page function, passing the band as its number and
 * each flag as 1 or 0. Text goes to the page as C strings and comes back through PageText::take.
 * The class keeps no state, so every query asks the page again.
 */
#include "web/WebView.h"

#include "web/PageCalls.h"
#include "web/PageText.h"

namespace mirutana::web {

// The panels go to the page by number, in the order of DrillView::Panel.
void WebView::showPanel(drill::BandNumber band, Panel panel, bool shown) {
    page_showPanel(band.number(), static_cast<int>(panel), shown ? 1 : 0);
}

void WebView::showWorkControls(drill::BandNumber band, bool shown) {
    page_showWorkControls(band.number(), shown ? 1 : 0);
}

// Reads the name box's current text from the page on each call.
std::string WebView::pupilName(drill::BandNumber band) const { return PageText::take(page_pupilName(band.number())); }

int WebView::chosenSetSize(drill::BandNumber band) const { return page_chosenSetSize(band.number()); }

void WebView::focusNameBox(drill::BandNumber band) { page_focusNameBox(band.number()); }

void WebView::showProblemCard(drill::BandNumber band, const drill::ProblemCard &card) {
    page_showProblemCard(band.number(), card.scoreLine.c_str(), card.prompt.c_str(), card.problem.c_str());
}

void WebView::showMark(drill::BandNumber band, drill::Verdict verdict) {
    // Only a right verdict sends 1; every other verdict sends 0.
    page_showMark(band.number(), verdict == drill::Verdict::Right ? 1 : 0);
}

void WebView::hideMark(drill::BandNumber band) { page_hideMark(band.number()); }

std::string WebView::answerText(drill::BandNumber band) const { return PageText::take(page_answerText(band.number())); }

void WebView::setAnswerText(drill::BandNumber band, const std::string &utf8) {
    page_setAnswerText(band.number(), utf8.c_str());
}

void WebView::highlightAnswerBox(drill::BandNumber band) { page_highlightAnswerBox(band.number()); }

void WebView::setEndBannerCaption(drill::BandNumber band, const std::string &utf8) {
    page_setEndBannerCaption(band.number(), utf8.c_str());
}

// Any Buttons value other than YesNo is sent as 0.
drill::DrillView::Reply WebView::showMessage(const std::string &utf8, Buttons buttons) {
    // The page answers with the reply's own number (drill_numbers' replies).
    const int reply = page_showMessage(utf8.c_str(), buttons == Buttons::YesNo ? 1 : 0);
    if (reply == static_cast<int>(Reply::Yes)) return Reply::Yes;
    if (reply == static_cast<int>(Reply::No)) return Reply::No;
    // A number that matches neither Yes nor No becomes Ok, so the drill always gets one of the
    // three replies.
    return Reply::Ok;
}

void WebView::beep() { page_beep(); }

void WebView::openRecordViewer() { page_openRecordViewer(); }

void WebView::endProgram() { page_endProgram(); }

} // namespace mirutana::web
