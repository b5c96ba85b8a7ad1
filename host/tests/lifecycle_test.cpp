// Placing, loading, saving and destroying controls; the extender, ambient
// and late-bound views of a control.

#include <gtest/gtest.h>

#include "foundation/font.h"
#include "test_control.h"

namespace probe {
namespace {

using foundation::getProperty;
using foundation::letProperty;

// A new control gets InitProperties and a loaded one gets ReadProperties in the same position; the
// rest of the sequence is the same. Without a saved value, the caption is the control's own name.
TEST(Lifecycle, CreateAndLoadRunInThePlatformsOrder) {
  Desk d;
  auto& a = d.place("Probe1", gfx::Rect::xywh(10, 10, 40, 20));
  EXPECT_EQ(join(probeOf(a).log), "Initialize | InitProperties | Resize | Show | Paint");
  EXPECT_EQ(probeOf(a).caption(), "Probe1");  // the ambient DisplayName

  letProperty(*a.extenderObject(), "Caption", Variant("&Go"));
  letProperty(*a.extenderObject(), "Value", Variant(3));
  // The bag saved from Probe1 is loaded into a second control with another name, so the values
  // reach it only through the store.
  host::PropertyStore saved = d.form->save("Probe1");
  auto& b = d.form->load("Probe2", "skProbeLib.skProbe", gfx::Rect::xywh(60, 10, 40, 20), saved);
  EXPECT_EQ(join(probeOf(b).log), "Initialize | ReadProperties | Resize | Show | Paint");
  EXPECT_EQ(probeOf(b).caption(), "&Go");
  EXPECT_EQ(probeOf(b).value(), 3);
  // The "&" before "G" makes G the access key that the surface reports.
  EXPECT_EQ(b.surface().accessKeys(), "G");
  // Saving the loaded control gives the same bag back.
  host::PropertyStore again = d.form->save("Probe2");
  // The entries are compared pair by pair, so any dropped, added or reordered entry fails the
  // round trip.
  ASSERT_EQ(again.entries().size(), saved.entries().size());
  for (std::size_t i = 0; i < saved.entries().size(); ++i) {
    EXPECT_EQ(again.entries()[i].first, saved.entries()[i].first);
    EXPECT_TRUE(again.entries()[i].second.sameAs(saved.entries()[i].second)) << saved.entries()[i].first;
  }
}

TEST(Lifecycle, BadPlacementsAreRefused) {
  Desk d;
  d.place("A", gfx::Rect::xywh(0, 0, 10, 10));
  // An unregistered class id is refused before any name or container check.
  EXPECT_EQ(errorOf([&] { d.place("B", {}, {}, "skNothing"); }), foundation::kErrCannotCreateObject);
  // "a" differs from "A" only in case, so it is a new name and the form ends with two controls.
  EXPECT_EQ(errorOf([&] { d.place("a", {}); }), 0);  // names are exact
  EXPECT_EQ(errorOf([&] { d.place("A", {}); }), foundation::kErrInvalidArgument);
  // A can hold no other control, so naming it as a container is refused like naming one that does
  // not exist.
  EXPECT_EQ(errorOf([&] { d.place("C", {}, "A"); }), foundation::kErrInvalidArgument);  // not a container
  EXPECT_EQ(errorOf([&] { d.place("D", {}, "Nobody"); }), foundation::kErrInvalidArgument);
  EXPECT_EQ(d.form->controls().size(), 2u);
}

TEST(Lifecycle, DestroyTerminatesLastPlacedFirstAndReleasesEverything) {
  // One count is taken before the Desk exists and one after it is built. The inner check covers
  // control A and the outer check covers the whole desk.
  auto before = gfx::liveCounts();
  std::vector<foundation::ObjectPtr> kept;
  {
    Desk d;
    auto baseline = gfx::liveCounts();
    auto& a = d.place("A", gfx::Rect::xywh(0, 0, 30, 30));
    // The refresh and processPending make A paint, so drawing objects exist before destroy and the
    // count check has something to release.
    probeOf(a).site().surface().refresh();
    d.windows.processPending();
    d.form->destroy("A");
    EXPECT_EQ(d.form->find("A"), nullptr);
    EXPECT_EQ(gfx::liveCounts(), baseline);

    // The kept shared pointers keep B and C alive after the Desk goes, so their logs can still be
    // read.
    for (const char* n : {"B", "C"}) kept.push_back(d.place(n, gfx::Rect::xywh(0, 0, 10, 10)).control().shared_from_this());
    // This removes A's earlier Terminate, so the list holds only what the Desk's teardown ended.
    Probe::terminated().clear();
  }
  // Controls are ended in the reverse of placement order.
  EXPECT_EQ(join(Probe::terminated()), "C | B");
  auto& b = dynamic_cast<Probe&>(*kept[0]);
  auto& c = dynamic_cast<Probe&>(*kept[1]);
  EXPECT_EQ(b.log.back(), "Terminate");
  EXPECT_EQ(c.log.back(), "Terminate");
  EXPECT_FALSE(b.attached());
  // Dropping the last references must bring every drawing-object count back to what it was before
  // the Desk.
  kept.clear();
  EXPECT_EQ(gfx::liveCounts(), before);
}

TEST(Lifecycle, ConstituentsAreOwnedAndTalkToTheirOwnerOnly) {
  Desk d;
  auto& a = d.place("A", gfx::Rect::xywh(0, 0, 40, 20));
  probeOf(a).embed();
  auto child = probeOf(a).child;
  ASSERT_TRUE(child);
  auto& inner = dynamic_cast<Probe&>(*child);
  EXPECT_EQ(join(inner.log), "Initialize | InitProperties | Resize | Show | Paint");
  win::Hwnd childWnd = inner.site().surface().hWnd();
  // The constituent's window is a child of its owner's window, yet the form's list of controls
  // does not include it.
  EXPECT_EQ(d.windows.parent(childWnd), a.hwnd());
  EXPECT_EQ(d.form->controls().size(), 1u);  // not one of the form's controls

  // A click on the constituent reaches the owner's handler, not the form.
  d.moveTo(12, 2);
  d.press();
  d.release();
  EXPECT_EQ(join(probeOf(a).childEvents), "MouseDown | Click");
  for (const auto& e : d.events) EXPECT_EQ(e.find("pbxInner"), std::string::npos) << e;

  // Destroying the owner also ends its constituent and destroys the constituent's window.
  d.form->destroy("A");
  EXPECT_EQ(inner.log.back(), "Terminate");
  EXPECT_FALSE(d.windows.isWindow(childWnd));
}

TEST(Lifecycle, ParentControlsAndContainerKeepTheirIdentity) {
  Desk d;
  auto& box = d.place("Box1", gfx::Rect::xywh(0, 0, 100, 80), {}, "skBox");
  auto& in = d.place("In1", gfx::Rect::xywh(5, 5, 20, 10), "Box1");
  auto& out = d.place("Out1", gfx::Rect::xywh(120, 5, 20, 10));
  auto inExt = in.extenderObject();

  // Container is the box the control sits on, while Parent is still the form. The window hierarchy
  // follows Container.
  EXPECT_EQ(in.extender().container(), box.extenderObject());
  EXPECT_EQ(getProperty(*inExt, "Container").toObject(), box.extenderObject());
  EXPECT_EQ(getProperty(*out.extenderObject(), "Container").toObject(), d.form->object());
  EXPECT_EQ(getProperty(*inExt, "Parent").toObject(), d.form->object());
  EXPECT_EQ(out.extender().parent(), in.extender().parent());
  EXPECT_EQ(d.windows.parent(in.hwnd()), box.hwnd());

  auto controls = getProperty(*getProperty(*inExt, "Parent").toObject(), "Controls").toObject();
  EXPECT_EQ(getProperty(*controls, "Count").toInt32(), 3);
  // Controls is indexed from zero in placement order: 0 is Box1, 1 is In1 and 2 is Out1. So index
  // 3 is past the end and fails with error 9.
  EXPECT_EQ(getProperty(*controls, "Item", {Variant(1)}).toObject(), inExt);
  EXPECT_EQ(getProperty(*controls, "Item", {Variant("Out1")}).toObject(), out.extenderObject());
  EXPECT_EQ(errorOf([&] { (void)getProperty(*controls, "Item", {Variant(3)}); }), 9);
  EXPECT_EQ(getProperty(*controls, "Item", {Variant(0)}).toObject()->classInfo().name, "skBox");

  // A container lists what sits on it; others list nothing.
  auto contained = probeOf(box).site().containedControls();
  ASSERT_EQ(contained.size(), 1u);
  EXPECT_EQ(contained[0], inExt);
  EXPECT_TRUE(probeOf(out).site().containedControls().empty());
  // Late binding through the list, as a group frame enables what it holds.
  letProperty(*contained[0], "Enabled", Variant(false));
  EXPECT_FALSE(d.windows.isEnabled(in.hwnd()));

  // Destroying the container takes what it holds with it.
  d.form->destroy("Box1");
  EXPECT_EQ(d.form->find("In1"), nullptr);
  // The extender held in inExt outlives its control. Using it afterwards fails with an error.
  EXPECT_EQ(errorOf([&] { (void)getProperty(*inExt, "Caption"); }), foundation::kErrObjectNotSet);
}

TEST(Lifecycle, ExtenderSpeaksTwips) {
  Desk d;
  auto& a = d.place("A", gfx::Rect::xywh(10, 20, 30, 40));
  auto ext = a.extenderObject();
  // Each pixel is 15 twips, so the rectangle (10, 20, 30, 40) reads as 150, 300, 450 and 600. The
  // surface's width is also in twips, while its scale width is in pixels.
  EXPECT_EQ(getProperty(*ext, "Left").toDouble(), 150);
  EXPECT_EQ(getProperty(*ext, "Top").toDouble(), 300);
  EXPECT_EQ(getProperty(*ext, "Width").toDouble(), 450);
  EXPECT_EQ(getProperty(*ext, "Height").toDouble(), 600);
  EXPECT_EQ(a.surface().width(), 450);
  EXPECT_EQ(a.surface().scaleWidth(), 30);
  EXPECT_EQ(getProperty(*ext, "Name").toString(), "A");
  probeOf(a).log.clear();
  // 300 twips divided by 15 is 20 pixels. Only the position changes, so no Resize is logged.
  letProperty(*ext, "Left", Variant(300));
  EXPECT_EQ(a.rect(), gfx::Rect::xywh(20, 20, 30, 40));
  EXPECT_TRUE(probeOf(a).log.empty());  // a move is no resize
  letProperty(*ext, "Width", Variant(600));
  EXPECT_EQ(a.rect().width(), 40);
  EXPECT_EQ(join(probeOf(a).log), "Resize");
  // 150 twips divided by 15 is 10 pixels, for both the position and the size.
  a.extender().move(0, 0, 150, 150);
  EXPECT_EQ(a.rect(), gfx::Rect::xywh(0, 0, 10, 10));
  letProperty(*ext, "Visible", Variant(false));
  EXPECT_FALSE(d.windows.isVisible(a.hwnd()));
  letProperty(*ext, "ToolTipText", Variant("tip"));
  EXPECT_EQ(a.extender().toolTipText(), "tip");
}

TEST(Lifecycle, AmbientFontAndUserMode) {
  Desk d;
  auto ambient = foundation::Font::create(text::FontSpec{text::kTestFace, 12});
  d.form->setAmbientFont(ambient);
  d.form->setUserMode(false);
  auto& a = d.place("A", gfx::Rect::xywh(0, 0, 30, 30));
  auto& site = probeOf(a).site();
  EXPECT_EQ(site.ambient().font()->name(), text::kTestFace);
  // The site hands out a copy of the form's ambient font, with the same face, not the form's own
  // object.
  EXPECT_NE(site.ambient().font(), ambient);  // never the container's own object
  EXPECT_NE(a.surface().font(), ambient);
  EXPECT_FALSE(site.ambient().userMode());
  EXPECT_EQ(site.ambient().displayName(), "A");
  // At design time, when userMode is false, DesignOnly can be set. After setUserMode(true), the
  // same write is refused.
  letProperty(*a.extenderObject(), "DesignOnly", Variant("x"));  // allowed at design time

  d.form->setUserMode(true);
  auto& b = d.place("B", gfx::Rect::xywh(0, 0, 30, 30));
  EXPECT_EQ(errorOf([&] { letProperty(*b.extenderObject(), "DesignOnly", Variant("x")); }),
            foundation::kErrNotSettableAtRunTime);
  // The font written with the ambient font as default is left out.
  EXPECT_FALSE(d.form->save("B").contains("Font"));
  // Making B bold changes only B's copy, so it now differs from the ambient default and is saved.
  // The ambient font itself stays plain.
  letProperty(*getProperty(*b.extenderObject(), "Font").toObject(), "Bold", Variant(true));
  EXPECT_TRUE(d.form->save("B").contains("Font"));
  EXPECT_FALSE(ambient->bold());

  // A control that was already placed is told of the form's new back colour through
  // AmbientChanged.
  d.form->setBackColor(0x000000FF);
  EXPECT_EQ(probeOf(a).log.back(), "AmbientChanged BackColor");
  EXPECT_EQ(site.ambient().backColor(), 0x000000FFu);
}

TEST(Lifecycle, ALoadedFontIsListenedTo) {
  Desk d;
  host::PropertyStore bag;
  bag.set("Font", Variant(foundation::Font::create(text::FontSpec{text::kTestFace, 9})));
  auto& a = d.form->load("A", "skProbe", gfx::Rect::xywh(0, 0, 30, 30), bag);
  // The surface's font comes from the bag, yet changing it reaches both the control and the form's
  // event record.
  auto font = a.surface().font();
  font->setItalic(true);
  EXPECT_EQ(probeOf(a).log.back(), "FontChanged Italic");
  EXPECT_EQ(d.events.back(), "changed A.Font");
  EXPECT_FALSE(bag.entries()[0].second.toFont()->italic());  // the bag kept its own copy
}

TEST(Dispatch, ThroughTheExtenderByNameAndId) {
  Desk d;
  auto& a = d.place("A", gfx::Rect::xywh(0, 0, 30, 30));
  auto ext = a.extenderObject();
  // The lower-case name still finds Caption, and dispatch id 1 reads the same property.
  letProperty(*ext, "caption", Variant("Hi"));
  EXPECT_EQ(getProperty(*ext, 1).toString(), "Hi");
  EXPECT_EQ(d.events.back(), "changed A.Caption");
  EXPECT_EQ(getProperty(*ext, "Item", {Variant(1)}).toString(), "b");
  std::vector<Variant> args{Variant(2), Variant(40)};
  EXPECT_EQ(foundation::callMethod(*ext, "Add", args).toInt32(), 42);
  std::vector<Variant> byRef{Variant(21)};
  // Method id 21 receives 21 by reference and writes 42 back into byRef[0].
  foundation::callMethod(*ext, 21, byRef);
  EXPECT_EQ(byRef[0].toInt32(), 42);

  // A handler changes what it gets by reference only.
  d.onEvent = [](host::ControlSite&, const foundation::EventInfo& e, std::span<Variant> said) {
    if (e.name != "Said") return;
    said[0] = Variant("changed");
    said[1] = Variant("yes");
  };
  std::vector<Variant> say{Variant("hello")};
  // The result keeps "hello" even though the handler overwrote said[0]. It picks up "yes" from
  // said[1], so only the by-reference argument flows back.
  EXPECT_EQ(foundation::callMethod(*ext, "Say", say).toString(), "hello|yes");

  std::vector<Variant> one{Variant(1)};
  EXPECT_EQ(errorOf([&] { (void)getProperty(*ext, "Nope"); }), foundation::kErrNotSupported);
  EXPECT_EQ(errorOf([&] { letProperty(*ext, "Serial", Variant(1)); }), foundation::kErrReadOnlyProperty);
  EXPECT_EQ(errorOf([&] { letProperty(*ext, "Name", Variant("B")); }), foundation::kErrReadOnlyProperty);
  EXPECT_EQ(errorOf([&] { (void)foundation::callMethod(*ext, "Add", one); }), foundation::kErrWrongArgCount);
  EXPECT_EQ(errorOf([&] { (void)getProperty(*ext, "Item", {Variant(9)}); }), foundation::kErrInvalidArgument);

  // Unknown event ids are reported, nothing is raised.
  probeOf(a).site().raiseEvent(99, {});
  ASSERT_FALSE(d.warnings.empty());
  EXPECT_NE(d.warnings.back().find("99"), std::string::npos);
}

TEST(Services, MessageBoxesAreRecordedWithTheFormsCaption) {
  Desk d;
  auto& a = d.place("A", gfx::Rect::xywh(0, 0, 30, 30));
  // With no title given, the box is recorded under the form's caption and returns IDOK. The style
  // number is stored unchanged.
  EXPECT_EQ(probeOf(a).site().messageBox("非法的边框值!", 16), win::IDOK);
  probeOf(a).site().messageBox("x", 64, "Title");
  const auto& boxes = d.windows.recordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "非法的边框值!");
  EXPECT_EQ(boxes[0].title, "Probe form");
  EXPECT_EQ(boxes[0].style, 16u);
  EXPECT_EQ(boxes[1].title, "Title");
}

}  // namespace
}  // namespace probe
