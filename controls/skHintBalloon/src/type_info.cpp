// The type library of skHintBalloonLib. The property ids count down from
// BackColor (0x6803000f) to TTWidth (0x68030000); Font carries the standard
// font id; the two methods keep their own ids.

#include "foundation/class_builder.h"
#include "skHintBalloon/skHintBalloon.h"

namespace skHintBalloonLib {

using foundation::OleColor;
using foundation::PicturePtr;
using foundation::Variant;
using foundation::VarType;
using foundation::vbId;

namespace {
// Ids for the two methods, separate from the property ids.
constexpr foundation::DispId kIdSetToolTips = 0x60030012;
constexpr foundation::DispId kIdUnToolTips = 0x60030013;
}  // namespace

// Written and read in the same order.
foundation::ClassInfo skHintBalloon::describe() {
  using C = skHintBalloon;
  foundation::ClassBuilder<C> b("skHintBalloonLib", "skHintBalloon");
  // Each property is followed by a saved call, which pairs the value's default with a lambda that
  // resets the field. Mark and Skin reset to a new empty Picture, though their listed default is a
  // null pointer.
  b.prop("BackColor", vbId(15), &C::BackColor, &C::setBackColor)
      .saved(1, 1, OleColor{kDefaultBackColor}, [](C& c) { c.backColor_ = kDefaultBackColor; })
      .prop("ForeColor", vbId(14), &C::ForeColor, &C::setForeColor)
      .saved(2, 2, OleColor{0}, [](C& c) { c.foreColor_ = 0; })
      .prop("Font", foundation::kDispIdFont, &C::Font, &C::setFont)
      .savedWithDefault(3, 3, [](C& c) { return Variant(c.site().ambient().font()); },
                        [](C& c) {
                          // Reset sets a clone of the ambient font, and only when the ambient has
                          // one; otherwise the font is left as it is.
                          if (auto f = c.site().ambient().font()) c.site().surface().setFont(f->clone());
                        })
      .prop("BorderStyle", vbId(13), &C::BorderStyle, &C::setBorderStyle, "skHBBorderStyleConst")
      .saved(4, 4, std::int16_t{BorderStyleFlat}, [](C& c) { c.borderStyle_ = BorderStyleFlat; })
      .prop("AreaValue", vbId(12), &C::AreaValue, &C::setAreaValue)
      .saved(5, 5, std::string(), [](C& c) { c.areaValue_.clear(); })
      .prop("BorderColor", vbId(11), &C::BorderColor, &C::setBorderColor)
      .saved(6, 6, OleColor{0}, [](C& c) { c.borderColor_ = 0; })
      .prop("Brim", vbId(10), &C::Brim, &C::setBrim)
      .saved(7, 7, std::int32_t{kDefaultBrim}, [](C& c) { c.brim_ = kDefaultBrim; })
      .prop("Mark", vbId(9), &C::Mark, &C::setMark)
      .saved(8, 8, PicturePtr{}, [](C& c) { c.mark_ = std::make_shared<gfx::Picture>(); })
      .prop("MarkPosition", vbId(8), &C::MarkPosition, &C::setMarkPosition, "skHBMarkPositionConst")
      .saved(9, 9, std::int32_t{MarkPosTop}, [](C& c) { c.markPosition_ = MarkPosTop; })
      .prop("PositionX", vbId(7), &C::PositionX, &C::setPositionX)
      .saved(10, 10, std::int32_t{-1}, [](C& c) { c.positionX_ = -1; })
      .prop("PositionY", vbId(6), &C::PositionY, &C::setPositionY)
      .saved(11, 11, std::int32_t{-1}, [](C& c) { c.positionY_ = -1; })
      .prop("Skin", vbId(5), &C::Skin, &C::setSkin)
      .saved(12, 12, PicturePtr{}, [](C& c) { c.skin_ = std::make_shared<gfx::Picture>(); })
      .prop("SkinPlan", vbId(4), &C::SkinPlan, &C::setSkinPlan, "skHBSkinPlanConst")
      .saved(13, 13, std::int32_t{SkinPlanBottomStretch}, [](C& c) { c.skinPlan_ = SkinPlanBottomStretch; })
      .prop("TextAlignment", vbId(3), &C::TextAlignment, &C::setTextAlignment, "skHBAlignmentConst")
      .saved(14, 14, std::int32_t{LeftJustify}, [](C& c) { c.textAlignment_ = LeftJustify; })
      .prop("TextArea", vbId(2), &C::TextArea, &C::setTextArea, "skHBTextAreaConst")
      .saved(15, 15, std::int32_t{AreaAuto}, [](C& c) { c.textArea_ = AreaAuto; })
      .prop("TTHeight", vbId(1), &C::TTHeight, &C::setTTHeight)
      .saved(16, 16, std::int32_t{0}, [](C& c) { c.ttHeight_ = 0; })
      .prop("TTWidth", vbId(0), &C::TTWidth, &C::setTTWidth)
      .saved(17, 17, std::int32_t{kDefaultTTWidth}, [](C& c) { c.ttWidth_ = kDefaultTTWidth; });

  // The thread id is passed by reference.
  b.method("SetToolTips", kIdSetToolTips, {foundation::byRef("lThreadID", VarType::I4)}, VarType::Bool,
           [](C& c, std::vector<Variant>& args) {
             // With no argument the id is 0.
             std::int32_t id = args.empty() ? 0 : args[0].toInt32();
             const bool ok = c.SetToolTips(id);
             // The id is written back into the argument after the call, as a by-reference
             // parameter needs. With no argument nothing is written back.
             if (!args.empty()) args[0] = Variant(id);
             return Variant(ok);
           })
      .method("UnToolTips", kIdUnToolTips, {}, VarType::Empty, [](C& c, std::vector<Variant>&) {
        c.UnToolTips();
        return Variant();
      });

  // These enumerations give names to the values of the properties typed with them, such as
  // BorderStyle and SkinPlan.
  b.enumeration("skHBBorderStyleConst", {{"BorderStyleNone", BorderStyleNone},
                                         {"BorderStyleFlat", BorderStyleFlat},
                                         {"BorderStyle3D", BorderStyle3D},
                                         {"BorderStyleBevelConcave", BorderStyleBevelConcave},
                                         {"BorderStyleBevelConvex", BorderStyleBevelConvex}})
      .enumeration("skHBMarkPositionConst", {{"MarkPosTop", MarkPosTop},
                                             {"MarkPosBottom", MarkPosBottom},
                                             {"MarkPosLeft", MarkPosLeft},
                                             {"MarkPosRight", MarkPosRight},
                                             {"MarkPosTopLeftCorner", MarkPosTopLeftCorner},
                                             {"MarkPosDownLeftCorner", MarkPosDownLeftCorner},
                                             {"MarkPosTopRightCorner", MarkPosTopRightCorner},
                                             {"MarkPosDownRightCorner", MarkPosDownRightCorner}})
      .enumeration("skHBSkinPlanConst", {{"SkinPlanBottomStretch", SkinPlanBottomStretch},
                                         {"SkinPlanBottomTile", SkinPlanBottomTile},
                                         {"SkinPlanLeftStretch", SkinPlanLeftStretch},
                                         {"SkinPlanLeftTile", SkinPlanLeftTile},
                                         {"SkinPlanRightStretch", SkinPlanRightStretch},
                                         {"SkinPlanRightTile", SkinPlanRightTile},
                                         {"SkinPlanTopStretch", SkinPlanTopStretch},
                                         {"SkinPlanTopTile", SkinPlanTopTile},
                                         {"SkinPlanStretchFill", SkinPlanStretchFill},
                                         {"SkinPlanStretchExFill", SkinPlanStretchExFill},
                                         {"SkinPlanFullTileFill", SkinPlanFullTileFill}})
      .enumeration("skHBAlignmentConst", {{"LeftJustify", LeftJustify}, {"RightJustify", RightJustify},
                                          {"Center", Center}})
      .enumeration("skHBTextAreaConst", {{"AreaAuto", AreaAuto}, {"AreaUserDefind", AreaUserDefind}})
      .invisibleAtRunTime();
  // The result is cached by skHintBalloonClassInfo, so this runs once per process.
  return b.build();
}

// A local static, built on the first call with thread-safe initialisation, and shared by every
// instance.
const foundation::ClassInfo& skHintBalloonClassInfo() {
  static const foundation::ClassInfo info = skHintBalloon::describe();
  return info;
}

// Every instance returns the same shared description.
const foundation::ClassInfo& skHintBalloon::classInfo() const { return skHintBalloonClassInfo(); }

}  // namespace skHintBalloonLib
