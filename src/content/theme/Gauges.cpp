/*
 * Assembles widgets out of a root and the parts hung on it, and returns the root so that the
 * caller can place it. The slider, the text field and the scroll list are also given handles to
 * their parts, which are filled in here right after the parts are made. Counter starts from Plate
 * and renames it.
 */
#include "content/theme/Gauges.h"

#include "engine/ui/RectMask.h"

namespace theme {

Widget<Image> Plate(Object& parent, Vec2 size) {
  const auto plate = Pill(parent, size, Color::WHITE).Named("Plate");
  plate->SetSprite(Art("plate"));
  return plate;
}

Widget<Image> Counter(Object& parent, std::string_view art) {
  const auto plate = Plate(parent, {260, 88}).Named("Counter");
  // The icon is 104 wide with its centre 28 from the left end, so it reaches 28 + 52 = 80. The
  // number starts at 84 to stay clear of it.
  Readout(plate, COUNTER).Stretch({.left = 84, .right = 24});
  Picture(plate, art).Named("Icon").Size(104).At(LEFT, {28, 0});
  return plate;
}

Widget<Image> Badge(Object& parent, const Hue& hue, std::string_view text) {
  const auto badge = Picture(parent, Art("badge", hue)).Named("Badge").At(TOP_RIGHT, {-12, -12});
  Readout(badge, Plain(46), text).Stretch({.left = 10, .right = 10});
  return badge;
}

Widget<Image> ProgressBar(Object& parent, Color color) {
  const auto bar = Pill(parent, {640, 56}).Named("ProgressBar");
  // Stretching replaces the size: 640 by 56 less 8 on every side leaves 624 by 40.
  Pill(bar, {0, 40}, color).Named("Fill").Stretch(Padding::All(8));
  return bar;
}

Widget<Slider> SliderBar(Object& parent) {
  const auto slider = Make<Slider>(parent, "Slider").Size(480, 100);
  // Of the slider's 480 by 100 this leaves a track of 420 by 20. Fill and knob are children of the
  // track, so they are measured against it and not against the slider.
  const auto track = Picture(slider, "bar").Named("Track").Tinted(WELL).Stretch({30, 40, 30, 40});
  slider->track = track;
  slider->fill = Picture(track, "bar").Named("Fill").Tinted(AQUA).Stretch();
  slider->knob = Picture(track, "knob").Named("Knob");
  return slider;
}

Widget<TextField> InputField(Object& parent, std::string placeholderKey) {
  constexpr Padding MARGINS{.left = 36, .right = 36};
  const auto field = Make<TextField>(parent, "InputField").Size(CONTENT_WIDTH, 120);
  Rounded(field, SAND, 32).Stretch();
  field->label = Readout(field, LeftAligned({.size = 46, .color = INK})).Stretch(MARGINS);
  field->placeholder =
      Label(field, std::move(placeholderKey), LeftAligned(Plain(46, SOFT_INK))).Stretch(MARGINS);
  return field;
}

Widget<ScrollView> ScrollList(Object& parent, float spacing) {
  const auto list = Make<ScrollView>(parent, "ScrollList").Size(CONTENT_WIDTH, 600);
  list.Add<RectMask>();
  list->content = Column(list, spacing).At(TOP);
  // With its pivot on the top edge, the column keeps its top in place and grows downwards.
  list->content->SetPivot(TOP);
  return list;
}

}  // namespace theme
