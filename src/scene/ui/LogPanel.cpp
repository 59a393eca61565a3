// The on-screen log for testers on a device: opened from the settings, it
// shows the latest lines of the game's log. The log is kept from the start
// (the receiver sits on the panel's canvas, which stays active), so opening
// the panel shows what happened before it.
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "scene/ui/PopupFrame.h"
#include "scene/ui/ServicePanels.h"
#include "services/MyLog.h"
#include "ui/UIControllerHelper.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

constexpr int kLogCanvasOrder = 35;  // above the leaderboard, below full-screen advertisements
constexpr Vec2 kCard{660, 1120};
constexpr float kWindowHeight = 870;
// Room for every kept entry, each of up to six lines, at the text's size.
constexpr float kTextHeight = 5000;
constexpr int kLongestLine = 280;  // characters: five rows of the window

void BuildShowLogButton(PageContext& context, const Ref<engine::Object>& panel) {
  auto settings = context.scene.Find("SettingsScreen", true);
  if (!settings) {
    engine::Log::Warning("Interface: no settings page for the log button");
    return;
  }
  constexpr Vec2 kSize{400, 92};
  engine::Button& show = PillButton(context.texts, "ShowLog", settings, "ShowLogButton", kSize,
                                    art::ButtonColor::Blue);
  Place(show.object(), kSize, 1046);
  show.onClick.AddListener(context.helper, [panel](UIControllerHelper&) {
    if (auto shown = panel) shown->SetActive(true);
  });
}

}  // namespace

void BuildLogPanel(PageContext& context) {
  engine::Canvas& canvas = engine::CreateCanvas(context.scene, "LogCanvas", kLogCanvasOrder);
  PopupLook look;
  look.panelSize = kCard;
  look.panelColor = colors::kInk;
  const PopupFrame frame =
      MakePopup(canvas.object().ref(), "LogPanel", PopupBase::PopupType::NONE, look);
  TextLook title;
  title.size = 48;
  title.outline = true;
  Place(Translated(context.texts, "LogTitle", frame.panel, "LogTitle", title).object(), {600, 70},
        24);
  // The newest lines sit at the bottom of a window above the Close button; the
  // oldest ones scroll out of its top. The text keeps one readable size.
  engine::RectTransform& window = engine::CreateRect(frame.panel, "LogWindow");
  Place(window.object(), {kCard.x - 60, kWindowHeight}, 104);
  window.object().AddComponent<engine::Mask>();
  TextLook lines;
  lines.size = 22;
  lines.color = engine::Color::Rgb(0xeadffb);
  lines.wrap = true;
  lines.align = engine::TextAlign::LowerLeft;
  engine::UIText& text = Label(window.object().ref(), "LogText", lines);
  text.bestFit = false;
  text.fontSize = lines.size;
  engine::RectOf(text.object())->Anchor({0.5f, 1}, {kCard.x - 60, kTextHeight});
  engine::Button& close = PopupButton(context.texts, frame, "LogClose", "LogCloseButton",
                                      {360, 104}, 996, art::ButtonColor::Grey);
  close.onClick.AddListener(frame.motion.ref<PopupMotion>(), &PopupMotion::Close);

  // Long lines wrap in the window rather than being cut; only a line of more
  // than a few rows is.
  auto& log = canvas.object().AddComponent<MyLog>();
  log.maxCharsInline = kLongestLine;
  log.textft = text.ref<engine::UIText>();
  BuildShowLogButton(context, frame.popup.object().ref());
}
