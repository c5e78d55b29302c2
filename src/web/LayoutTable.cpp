#include "web/LayoutTable.h"

#include "rules/JsonWriter.h"
#include "ui/DrillLayout.h"
#include "ui/OneBandLayout.h"

#include <string_view>
#include <utility>

namespace mirutana {

namespace {

// The table's values in JSON, in the few kinds it holds.
class Json {
public:
    std::string str() const { return out_.text(); }

    Json &key(std::string_view name) {
        out_.key(name);
        return *this;
    }
    Json &open(char bracket) {
        bracket == '{' ? out_.beginObject() : out_.beginArray();
        return *this;
    }
    Json &close(char bracket) {
        bracket == '}' ? out_.endObject() : out_.endArray();
        return *this;
    }
    Json &number(int value) {
        out_.value(value);
        return *this;
    }
    Json &real(double value) {
        out_.value(value);
        return *this;
    }
    Json &flag(bool value) {
        out_.value(value);
        return *this;
    }
    Json &text(std::string_view value) {
        out_.value(value);
        return *this;
    }
    Json &lettering(const layout::Lettering &l) {
        return open('{')
            .key("face")
            .number(static_cast<int>(l.face))
            .key("points")
            .real(l.points)
            .key("bold")
            .flag(l.bold)
            .close('}');
    }
    Json &caption(const layout::Caption &c) {
        return open('{').key("text").text(c.text).key("lettering").lettering(c.lettering).close('}');
    }
    Json &colour(const QColor &c) { return open('[').number(c.red()).number(c.green()).number(c.blue()).close(']'); }
    Json &point(const QPoint &p) { return open('[').number(p.x()).number(p.y()).close(']'); }
    Json &size(const QSize &s) { return open('[').number(s.width()).number(s.height()).close(']'); }
    Json &rect(const QRect &r) {
        return open('[').number(r.left()).number(r.top()).number(r.width()).number(r.height()).close(']');
    }

    Json &oneBand(const layout::oneband::Places &p) {
        open('{')
            .key("least")
            .size(p.least)
            .key("heading")
            .rect(p.heading)
            .key("headingPixels")
            .number(p.headingPixels);
        key("recordViewerButton").rect(p.recordViewerButton).key("quitButton").rect(p.quitButton);
        key("buttonPixels").number(p.buttonPixels).key("picture").rect(p.picture).key("bandAt").point(p.bandAt);
        key("card")
            .rect(p.card)
            .key("scoreLineAt")
            .point(p.scoreLineAt)
            .key("scoreLinePixels")
            .number(p.scoreLinePixels);
        key("promptAt").point(p.promptAt).key("promptPixels").number(p.promptPixels);
        key("problemAt").point(p.problemAt).key("markAt").point(p.markAt).key("workAtFoot").flag(p.workAtFoot);
        key("answerBox").rect(p.answerBox).key("keypad").rect(p.keypad).key("keySize").size(p.keySize);
        key("keyPitch").size(p.keyPitch).key("checkButton").rect(p.checkButton);
        key("previousAnswerButton").rect(p.previousAnswerButton).key("menuButton").rect(p.menuButton);
        return key("desktopPanels").flag(p.desktopPanels).close('}');
    }
    Json &uprightPanels(const layout::oneband::UprightPanels &p) {
        open('{').key("firstLevelButton").rect(p.firstLevelButton).key("levelButtonPitch").number(p.levelButtonPitch);
        key("signInPrompt").rect(p.signInPrompt).key("signInPromptPixels").number(p.signInPromptPixels);
        key("nameBox").rect(p.nameBox).key("kanaButton").rect(p.kanaButton).key("setSizeFrame").rect(p.setSizeFrame);
        key("setSizeOptions").open('[');
        for (const QRect &r : p.setSizeOptions) rect(r);
        close(']').key("startButton").rect(p.startButton).key("kanaGridAt").point(p.kanaGridAt);
        key("kanaKeySize").size(p.kanaKeySize).key("kanaKeyPitch").size(p.kanaKeyPitch);
        key("kanaName").rect(p.kanaName).key("kanaDelete").rect(p.kanaDelete).key("kanaDone").rect(p.kanaDone);
        key("bannerPicture").rect(p.bannerPicture).key("caption").rect(p.caption);
        key("captionPixels").number(p.captionPixels).key("endMenuButton").rect(p.endMenuButton);
        return key("perfectMenuButton").rect(p.perfectMenuButton).close('}');
    }

private:
    JsonWriter out_;
};

} // namespace

std::string LayoutTable::json() {
    using namespace layout;
    Json j;
    j.open('{');
    j.key("windowOuterSize").size(kWindowOuterSize);
    j.key("windowBackground").colour(kWindowBackground);
    j.key("canvasAt").point(kCanvasAt);
    j.key("canvasSize").size(kCanvasSize);
    j.key("canvasBackground").colour(kCanvasBackground);
    j.key("paleGreen").colour(kPaleGreen);
    j.key("paleCyan").colour(kPaleCyan);
    j.key("paleRed").colour(kPaleRed);
    j.key("paleBlue").colour(kPaleBlue);
    j.key("apricot").colour(kApricot);
    j.key("panelFrame").colour(kPanelFrame);
    j.key("signInPanelFrame").colour(kSignInPanelFrame);
    j.key("headingPlace").rect(kHeadingPlace);
    j.key("recordViewerButtonPlace").rect(kRecordViewerButtonPlace);
    j.key("quitButtonPlace").rect(kQuitButtonPlace);
    j.key("pictures").open('[');
    for (const Picture &p : kPictures) j.open('{').key("artwork").text(p.artwork).key("place").rect(p.place).close('}');
    j.close(']');
    j.key("bandPitch").number(kBandPitch);
    j.key("bandSize").size(kBandSize);
    j.key("bandOrigins").open('[');
    for (int band = 1; band <= 3; ++band) j.point(bandOrigin(band));
    j.close(']');
    j.key("keypadPlace").rect(kKeypadPlace);
    j.key("digitKeyPitch").number(kDigitKeyPitch);
    j.key("keySize").size(kKeySize);
    j.key("pointKeyPlace").rect(kPointKeyPlace);
    j.key("clearKeyPlace").rect(kClearKeyPlace);
    j.key("checkButtonPlace").rect(kCheckButtonPlace);
    j.key("previousAnswerPlace").rect(kPreviousAnswerPlace);
    j.key("menuButtonPlace").rect(kMenuButtonPlace);
    j.key("answerBoxPlace").rect(kAnswerBoxPlace);
    j.key("newProblemPink").colour(kNewProblemPink);
    j.key("cardPlace").rect(kCardPlace);
    j.key("cardCornerDiameter").number(kCardCornerDiameter);
    j.key("scoreLineAt").point(kScoreLineAt);
    j.key("promptAt").point(kPromptAt);
    j.key("problemAt").point(kProblemAt);
    j.key("answerBoxGap").number(kAnswerBoxGap);
    j.key("answerBoxTopBesideProblem").number(kAnswerBoxTopBesideProblem);
    j.key("markAt").point(kMarkAt);
    j.key("markSquare").number(kMarkSquare);
    j.key("markRed").colour(kMarkRed);
    j.key("panelAt").point(kPanelAt);
    j.key("panelSize").size(kPanelSize);
    j.key("bannerSize").size(kBannerSize);
    j.key("levelButtons").open('[');
    for (const LevelButton &b : kLevelButtons)
        j.open('{').key("left").number(b.left).key("top").number(b.top).key("height").number(b.height).close('}');
    j.close(']');
    j.key("levelCaptions").open('[');
    for (const LevelButton &b : kLevelButtons) j.text(b.caption);
    j.close(']');
    j.key("levelButtonWidth").number(kLevelButtonWidth);
    j.key("band1Level8Left").number(kBand1Level8Left);
    j.key("levelColours").open('[');
    for (const QColor &c : kLevelColours) j.colour(c);
    j.close(']');
    j.key("signInPromptPlace").rect(kSignInPromptPlace);
    j.key("nameBoxPlace").rect(kNameBoxPlace);
    j.key("setSizeFrameAt").open('[');
    for (const QPoint &p : kSetSizeFrameAt) j.point(p);
    j.close(']');
    j.key("setSizeFrameSize").size(kSetSizeFrameSize);
    j.key("setSizeFrameBorder").number(kSetSizeFrameBorder);
    j.key("setSizeFrameTitleRoom").number(kSetSizeFrameTitleRoom);
    j.key("setSizeFrameTitleLeft").number(kSetSizeFrameTitleLeft);
    j.key("setSizeFrameTitlePadding").number(kSetSizeFrameTitlePadding);
    j.key("setSizeOptionMark").number(kSetSizeOptionMark);
    j.key("setSizeOptions").open('[');
    for (const SetSizeOption &o : kSetSizeOptions)
        j.open('{').key("caption").text(o.caption).key("place").rect(o.place).key("size").number(o.size).close('}');
    j.close(']');
    j.key("startButtonTop").open('[');
    for (const int top : kStartButtonTop) j.number(top);
    j.close(']');
    j.key("startButtonLeft").number(kStartButtonLeft);
    j.key("startButtonSize").size(kStartButtonSize);
    j.key("kanaButtonPlace").rect(kKanaButtonPlace);
    j.key("kanaGridAt").point(kKanaGridAt);
    j.key("kanaKeySize").size(kKanaKeySize);
    j.key("kanaKeyPitch").size(kKanaKeyPitch);
    j.key("kanaColumns").open('[');
    for (const char *column : kKanaColumns) j.text(column);
    j.close(']');
    j.key("kanaNamePlace").rect(kKanaNamePlace);
    j.key("kanaDeletePlace").rect(kKanaDeletePlace);
    j.key("kanaDonePlace").rect(kKanaDonePlace);
    j.key("perfectPictureSize").size(kPerfectPictureSize);
    j.key("perfectPictureAt").point(kPerfectPictureAt);
    j.key("endPictureSize").size(kEndPictureSize);
    j.key("endPictureAt").point(kEndPictureAt);
    j.key("captionAt").open('[');
    for (const QPoint &p : kCaptionAt) j.point(p);
    j.close(']');
    j.key("captionSize").size(kCaptionSize);
    j.key("endMenuButtonTop").open('[');
    for (const int top : kEndMenuButtonTop) j.number(top);
    j.close(']');
    j.key("endMenuButtonLeft").number(kEndMenuButtonLeft);
    j.key("endMenuButtonSize").size(kEndMenuButtonSize);
    j.key("perfectMenuButtonAt").open('[');
    for (const QPoint &p : kPerfectMenuButtonAt) j.point(p);
    j.close(']');
    j.key("perfectMenuButtonSize").size(kPerfectMenuButtonSize);
    j.key("kanaButtonColour").colour(kKanaButtonColour);
    j.key("recordViewerSize").size(kRecordViewerSize);
    j.key("recordTextPlace").rect(kRecordTextPlace);
    j.key("recordBackButtonPlace").rect(kRecordBackButtonPlace);
    j.key("recordListPlace").rect(kRecordListPlace);
    j.key("oneBand").open('{');
    j.key("upright").oneBand(oneband::kUpright).key("sideways").oneBand(oneband::kSideways);
    j.key("keyCells").open('[');
    for (const QPoint &p : oneband::kKeyCells) j.point(p);
    j.close(']').key("uprightPanels").uprightPanels(oneband::kUprightPanels).close('}');

    // The faces, by the number a lettering names them with.
    j.key("faces").open('[');
    for (const Face face : {Face::PMincho, Face::Gothic, Face::PGothic}) {
        j.open('{').key("families").open('[');
        for (const char *family : families(face)) j.text(family);
        j.close(']').key("serif").flag(isSerif(face)).key("fixedPitch").flag(isFixedPitch(face)).close('}');
    }
    j.close(']');
    j.key("windowTitle").text(kWindowTitle);
    j.key("rightMark").text(kRightMark);
    j.key("wrongMark").text(kWrongMark);
    j.key("windowLettering").lettering(kWindowLettering);
    j.key("canvasLettering").lettering(kCanvasLettering);
    j.key("digitKeyLettering").lettering(kDigitKeyLettering);
    j.key("answerBoxLettering").lettering(kAnswerBoxLettering);
    j.key("levelButtonLettering").lettering(kLevelButtonLettering);
    j.key("nameBoxLettering").lettering(kNameBoxLettering);
    j.key("setSizeOptionLettering").lettering(kSetSizeOptionLettering);
    j.key("kanaKeyLettering").lettering(kKanaKeyLettering);
    j.key("kanaNameLettering").lettering(kKanaNameLettering);
    j.key("recordTextLettering").lettering(kRecordTextLettering);
    j.key("messageLettering").lettering(kMessageLettering);
    j.key("messageTitle").text(kMessageTitle);
    j.key("messageButtons").open('{');
    for (const auto &[name, button] :
         {std::pair{"ok", kOkButton}, std::pair{"yes", kYesButton}, std::pair{"no", kNoButton}}) {
        j.key(name).open('{').key("text").text(button.text);
        j.key("key").text(button.key == 0 ? std::string() : std::string(1, button.key)).close('}');
    }
    j.close('}');
    j.key("captions").open('{');
    const std::pair<const char *, const Caption &> captions[] = {
        {"heading", kHeading},
        {"recordViewerButton", kRecordViewerButton},
        {"quitButton", kQuitButton},
        {"pointKey", kPointKey},
        {"clearKey", kClearKey},
        {"checkButton", kCheckButton},
        {"previousAnswerButton", kPreviousAnswerButton},
        {"menuButton", kMenuButton},
        {"signInPrompt", kSignInPrompt},
        {"setSizeFrame", kSetSizeFrame},
        {"kanaButton", kKanaButton},
        {"startButton", kStartButton},
        {"kanaDeleteKey", kKanaDeleteKey},
        {"kanaDoneKey", kKanaDoneKey},
        {"perfectBannerMenuButton", kPerfectBannerMenuButton},
        {"endBannerMenuButton", kEndBannerMenuButton},
        {"endBannerCaption", kEndBannerCaption},
        {"recordViewer", kRecordViewer},
        {"recordViewerBackButton", kRecordViewerBackButton},
    };
    for (const auto &[name, caption] : captions) j.key(name).caption(caption);
    j.close('}');
    j.close('}');
    return j.str();
}

} // namespace mirutana
