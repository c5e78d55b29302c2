/*
 * Gives the JavaScript bodies of the page_ calls that PageCalls.h declares; each call forwards to
 * Module.page. Texts going to the page are read out of the drill's memory with UTF8ToString. Texts
 * coming back are measured with lengthBytesUTF8 plus one for the terminator, then allocated with
 * _malloc and written with stringToUTF8. The EM_ASYNC_JS calls await the page's promise, so the
 * drill stays suspended until the page answers.
 */
#include "web/PageCalls.h"

#include <emscripten/emscripten.h>

// Every call goes to Module.page; a text for the drill is copied into its
// memory with malloc (the drill frees it). The code is carried by the
// preprocessor, which splits "===" and "=>" (and so does the formatter):
// it is written without them, and the formatter is kept off.
// clang-format off

EM_JS(void, page_showPanel, (int band, int panel, int shown), { Module.page.showPanel(band, panel, shown != 0); });
EM_JS(void, page_showWorkControls, (int band, int shown), { Module.page.showWorkControls(band, shown != 0); });
// The page's value is forced to a String first, so stringToUTF8 is given a text.
EM_JS(char *, page_pupilName, (int band), {
    const s = String(Module.page.pupilName(band));
    const n = lengthBytesUTF8(s) + 1;
    const p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});
EM_JS(int, page_chosenSetSize, (int band), { return Module.page.chosenSetSize(band); });
EM_JS(void, page_focusNameBox, (int band), { Module.page.focusNameBox(band); });
EM_JS(void, page_showProblemCard, (int band, const char *scoreLine, const char *prompt, const char *problem),
      { Module.page.showProblemCard(band, UTF8ToString(scoreLine), UTF8ToString(prompt), UTF8ToString(problem)); });
EM_JS(void, page_showMark, (int band, int right), { Module.page.showMark(band, right != 0); });
EM_JS(void, page_hideMark, (int band), { Module.page.hideMark(band); });
EM_JS(char *, page_answerText, (int band), {
    const s = String(Module.page.answerText(band));
    const n = lengthBytesUTF8(s) + 1;
    const p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});
EM_JS(void, page_setAnswerText, (int band, const char *text), { Module.page.setAnswerText(band, UTF8ToString(text)); });
EM_JS(void, page_highlightAnswerBox, (int band), { Module.page.highlightAnswerBox(band); });
EM_JS(void, page_setEndBannerCaption, (int band, const char *text),
      { Module.page.setEndBannerCaption(band, UTF8ToString(text)); });
// The awaited reply's number is returned as the int.
EM_ASYNC_JS(int, page_showMessage, (const char *text, int yesNo),
            { return await Module.page.showMessage(UTF8ToString(text), yesNo != 0); });
EM_JS(void, page_beep, (), { Module.page.beep(); });
EM_JS(void, page_openRecordViewer, (), { Module.page.openRecordViewer(); });
EM_JS(void, page_endProgram, (), { Module.page.endProgram(); });

// fields must hold seven ints; HEAP32 counts in 4-byte units, hence the byte address shifted right
// by 2. Months are shifted by one so January is 1, not getMonth's 0.
EM_JS(void, page_now, (int *fields), {
    const d = new Date();
    const values = [
        d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds(),
        d.getMilliseconds()
    ];
    for (let i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
});
EM_JS(double, page_random, (), { return Module.page.random(); });
EM_JS(void, page_startTimer, (int timer, int milliseconds), { Module.page.startTimer(timer, milliseconds); });

EM_ASYNC_JS(int, page_openFile, (const char *path, int replace),
            { return await Module.page.files.open(UTF8ToString(path), replace != 0); });
// slice copies the bytes out of the drill's memory, so the page keeps its own copy after the call
// returns.
EM_JS(int, page_writeFile, (int handle, const char *bytes, size_t length),
      { return Module.page.files.write(handle, HEAPU8.slice(bytes, bytes + length)) ? 1 : 0; });
EM_ASYNC_JS(int, page_closeFile, (int handle), { return (await Module.page.files.close(handle)) ? 1 : 0; });
// On a null read the result is -1 and *bytes is left as it was; otherwise the malloc'd block's
// address is stored through HEAP32 and the length returned.
EM_ASYNC_JS(int, page_readFile, (const char *path, int maxBytes, char **bytes), {
    const data = await Module.page.files.read(UTF8ToString(path), maxBytes);
    if (data == null) return -1;
    const p = _malloc(data.length + 1);
    HEAPU8.set(data, p);
    HEAP32[bytes >> 2] = p;
    return data.length;
});
// A null list gives 0, a null pointer to the drill; otherwise the names are joined, each ended by
// "\n".
EM_ASYNC_JS(char *, page_listFiles, (const char *folder), {
    const names = await Module.page.files.list(UTF8ToString(folder));
    if (names == null) return 0;
    const s = names.map(function(name) { return name + "\n"; }).join("");
    const n = lengthBytesUTF8(s) + 1;
    const p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});
// clang-format on
