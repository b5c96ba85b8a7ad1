// The type library's view of the class: every property with its id and
// accessors and, beside it, its place in the bag (write place, read place,
// bag default, the initial value of a new button); the Refresh method, the
// events with their by-reference parameters, the enumerations.

#include "foundation/class_builder.h"
#include "skShapePad/skShapePad.h"

namespace skShapePadLib {

using foundation::VarType;

using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;
using foundation::vbId;

namespace {
// Bag defaults: an empty bag loads these, and a save leaves out any property that still equals its
// default.
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kMagenta = 0x00FF00FF;
// Used both as Speed's bag default and in the lambda that sets a new button's speed_, so a new
// button and an empty bag both start at 50.
constexpr std::int32_t kDefaultSpeed = 50;
}  // namespace

foundation::ClassInfo skShapePad::describe() {
  using C = skShapePad;
  foundation::ClassBuilder<C> b("skShapePadLib", "skShapePad");
  // Each saved call belongs to the prop just before it. Its first number is the property's place
  // in the write order and its second is the place in the read order. Then come the bag default
  // and, optionally, what a new button starts with. Font, for instance, is written first (1) but
  // read twelfth, after Caption, while Enabled is read thirteenth.
  b.prop("BackColor", foundation::kDispIdBackColor, &C::BackColor, &C::setBackColor)
      .saved(2, 1, kButtonFace)
      .prop("Enabled", foundation::kDispIdEnabled, &C::Enabled, &C::setEnabled)
      .saved(3, 13, true)
      .method("Refresh", -550, {}, VarType::Empty,
              [](C& c, std::vector<foundation::Variant>&) {
                // Refresh takes no arguments, and the lambda hands back an empty Variant to match
                // the Empty return type.
                c.Refresh();
                return foundation::Variant();
              })
      .prop("MaskColor", vbId(10), &C::MaskColor, &C::setMaskColor)
      .saved(4, 2, kMagenta)
      .prop("MouseIcon", vbId(9), &C::MouseIcon, &C::setMouseIcon)
      .saved(5, 3, PicturePtr{})
      .prop("MousePointer", vbId(8), &C::MousePointer, &C::setMousePointer)
      .saved(6, 4, std::int16_t{0})
      .prop("BackStyle", vbId(7), &C::BackStyle, &C::setBackStyle, "skBackStyle")
      .saved(7, 5, std::int16_t{BackOpaque})
      .prop("Speed", vbId(6), &C::Speed, &C::setSpeed)
      .saved(8, 6, kDefaultSpeed, [](C& c) { c.speed_ = kDefaultSpeed; })
      .prop("FrameCount", vbId(5), &C::FrameCount, &C::setFrameCount)
      .saved(9, 7, std::int32_t{1}, [](C& c) { c.frameCount_ = 1; })
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(1, 12, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          // Font has no fixed default: the default is whatever ambient font the
                          // site reports. A new button's surface gets a clone of that font, and
                          // only when the ambient font is present.
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f->clone());
                        })
      .prop("AccessKey", vbId(4), &C::AccessKey, &C::setAccessKey)
      .saved(10, 8, std::string())
      .prop("Skin", vbId(3), &C::Skin, &C::setSkin)
      .saved(11, 9, PicturePtr{})
      .prop("Style", vbId(2), &C::Style, &C::setStyle, "skSPStyle")
      .saved(12, 10, std::int32_t{StyleNormal}, [](C& c) { c.style_ = StyleNormal; })
      .prop("Caption", vbId(1), &C::Caption, &C::setCaption)
      .saved(13, 11, std::string(), [](C& c) { c.caption_ = c.site().ambient().displayName(); })
      .prop("DisableCaptionColor", vbId(0), &C::DisableCaptionColor, &C::setDisableCaptionColor)
      .saved(14, 14, OleColor{0}, [](C& c) { c.disableCaptionColor_ = 0; })
      .prop("ForeColor", foundation::kDispIdForeColor, &C::ForeColor, &C::setForeColor)
      .saved(15, 15, OleColor{0}, [](C& c) { c.foreColor_ = 0; });

  // Mouse positions are the surface's pixels, as they come.
  b.event("Click", EvClick)
      .event("DblClick", EvDblClick)
      .keyAndMouseEvents<EventId>()
      .event("MouseInto", EvMouseInto)
      .event("MouseLeave", EvMouseLeave);

  // Member names and values go into the type library in this order, and the tests read them back
  // by position.
  b.enumeration("skBackStyle", {{"透明", BackTransparent}, {"不透明", BackOpaque}})
      .enumeration("skSPStyle",
                   {{"正常", StyleNormal}, {"渐隐", StyleFade}, {"动画", StyleAnimation}});
  return b.build();
}

// Built by describe once, on the first call, and every later call and every instance's classInfo
// returns this same table.
const foundation::ClassInfo& skShapePadClassInfo() {
  static const foundation::ClassInfo info = skShapePad::describe();
  return info;
}

const foundation::ClassInfo& skShapePad::classInfo() const { return skShapePadClassInfo(); }

}  // namespace skShapePadLib
