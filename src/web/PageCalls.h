#pragma once

#include <cstddef>

// The page's side of the binding: functions of the page (web/src/main.ts,
// reached as Module.page) that the drill's platform objects call. Texts
// are UTF-8; a returned text or byte block is allocated with malloc and
// owned by the caller. The calls marked "suspends" wait for the page
// (a message on screen, a file being written) and are made with the drill
// suspended (ASYNCIFY).
// The import names of the calls that suspend, as EM_ASYNC_JS gives them;
// emscripten instruments every call to them for ASYNCIFY.
#define PAGE_SUSPENDS(name) __attribute__((import_name("__asyncjs__" #name)))

extern "C" {
void page_showPanel(int band, int panel, int shown);
void page_showWorkControls(int band, int shown);
char *page_pupilName(int band);
int page_chosenSetSize(int band);
void page_focusNameBox(int band);
void page_showProblemCard(int band, const char *scoreLine, const char *prompt, const char *problem);
void page_showMark(int band, int right);
void page_hideMark(int band);
char *page_answerText(int band);
void page_setAnswerText(int band, const char *text);
void page_highlightAnswerBox(int band);
void page_setEndBannerCaption(int band, const char *text);
int page_showMessage(const char *text, int yesNo)
    PAGE_SUSPENDS(page_showMessage); // suspends; the reply's number (drill_numbers' replies)
void page_beep();
void page_openRecordViewer();
void page_endProgram();

// The local date and time: year, month, day, hour, minute, second, millisecond.
void page_now(int *fields);
double page_random();
void page_startTimer(int timer, int milliseconds);

// Files by the drill's own paths ("A:\name.REC"). The handle is -1 when the
// file cannot be opened.
int page_openFile(const char *path, int replace) PAGE_SUSPENDS(page_openFile); // suspends
int page_writeFile(int handle, const char *bytes, std::size_t length);
int page_closeFile(int handle) PAGE_SUSPENDS(page_closeFile); // suspends; the bytes are kept once it says 1
// The length, or -1 when the file cannot be read.
int page_readFile(const char *path, int maxBytes, char **bytes) PAGE_SUSPENDS(page_readFile); // suspends
// The names, each ended by "\n"; null when the folder cannot be read.
char *page_listFiles(const char *folder) PAGE_SUSPENDS(page_listFiles); // suspends
}
