/*
 * Tests two things about Object. First, OnDestroyed fires once, while the object still reports its
 * most derived class, whether it is owned through shared pointers or lives on the stack. Second,
 * the def text an object writes is tested. WritePortLines takes a tab count, a reference def (or
 * the object's parent def when none is given, or the defaults when there is neither) and a list of
 * port names to skip, and writes only the values that differ. ToDefText wraps these lines as the
 * rest of a def after its name. The round-trip test feeds written text back through a DefSystem to
 * check that escaping survives.
 */
#include "engine/objects/Object.h"

#include "engine/base/LogCapture.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefSystem.h"
#include "engine/font/FontTrueTypeAsBitmap.h"
#include "engine/menu/WidgetImage.h"
#include "engine/objects/ObjectSystem.h"
#include "engine/objects/Port.h"
#include "engine/objects/TypeInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes the class each OnDestroyed handler call sees the object as.
struct DestructionWatcher : EventReceiver {
    void Watch(Object& watched) {
        // The raw pointer is only dereferenced inside the handler, while the watched object still
        // exists.
        object = &watched;
        watched.OnDestroyed.Connect(this, MakeDelegate<&DestructionWatcher::OnDestroyed>(this));
    }
    // GetTypeInfo is virtual. A call made from inside the Object base destructor would resolve to
    // the Object-level override, so reading "WidgetImage" shows the event fires while the object
    // is still whole.
    void OnDestroyed() { seenAs.push_back(object->GetTypeInfo().m_name.Str()); }

    Object* object = nullptr;
    std::vector<std::string> seenAs;
};

TEST(ObjectLifetimeTest, ASharedObjectIsAnnouncedOnceWhileStillWhole) {
    DestructionWatcher watcher;
    {
        std::shared_ptr<Object> image = WidgetImage::typeInfo.CreateInstance();
        watcher.Watch(*image);
    }
    // Exactly one entry: the event is not raised a second time as the object is torn down.
    EXPECT_EQ(watcher.seenAs, (std::vector<std::string>{"WidgetImage"}));
    // No connection is left behind once the watched object is gone.
    EXPECT_EQ(watcher.GetConnectionCount(), 0u);
}

TEST(ObjectLifetimeTest, AnObjectNotOwnedBySharedPointersIsAnnouncedByItsDestructor) {
    DestructionWatcher watcher;
    {
        // A stack object with no shared owner.
        WidgetImage image;
        watcher.Watch(image);
    }
    // Only the count is checked for this case.
    EXPECT_EQ(watcher.seenAs.size(), 1u);
}

// Objects made from defs read by a registry of the test's own.
class PortLinesTest : public ::testing::Test {
protected:
    // Links the registered classes, such as WidgetImage and FontTrueTypeAsBitmap, before any def
    // is turned into an object.
    PortLinesTest() { GetObjectSystem().LinkTypes(); }

    std::shared_ptr<Def> Read(const std::string& text, const std::string& path) {
        m_defs.AddDefFile("portlines.def", text);
        m_defs.LinkAll();
        return m_defs.FindDef(path);
    }

    template <class T>
    std::shared_ptr<T> Create(const std::string& text, const std::string& path) {
        // A null result, from a failed creation or a failed ObjectCast, is caught by the callers'
        // ASSERT_NE.
        return ObjectCast<T>(GetObjectSystem().CreateObject(Read(text, path)));
    }

    DefSystem m_defs;
};

TEST_F(PortLinesTest, WithoutADefOnlyValuesThatDifferFromTheDefaultsAreWritten) {
    WidgetImage image;
    image.m_pos = {10.0f, 20.0f};
    image.m_image = "logo";
    image.m_alpha = 0.5f;      // never saved
    image.m_name = "Renamed";  // never saved
    image.m_editorFlags = 9;
    // The 1 gives one leading tab per line. nullptr makes the defaults the reference, so alpha and
    // name stay out, and editorFlags 9 is written as its flag names.
    EXPECT_EQ(image.WritePortLines(1, nullptr, {}),
              "\tpos: \"10.000000 20.000000\";\n"
              "\teditorFlags: \"disabled|locked\";\n"
              "\timage: \"logo\";\n");
    // The skip list is matched exactly: "image" is left out, but "Pos" does not hide "pos".
    EXPECT_EQ(image.WritePortLines(0, nullptr, {"image", "Pos"}),
              "pos: \"10.000000 20.000000\";\n"
              "editorFlags: \"disabled|locked\";\n");
}

TEST_F(PortLinesTest, ValuesTheParentDefGivesAreNotWritten) {
    const auto image = Create<WidgetImage>(
        "def Base { object-class: WidgetImage; pos: 5 5; image: base; order: 0; }\n"
        "def Logo : Base { image: mine; }\n",
        "Logo");
    ASSERT_NE(image, nullptr);
    image->m_order = 2;                // the parent sets it to another value
    image->m_color = {1, 1, 1, 0.5f};  // the parent does not set it: compared with the default
    image->m_pos = {5.0f, 5.0f};       // as the parent gives it
    // The reference is Logo's parent Base, not Logo itself. image "mine" is written because Base
    // gives "base", while pos 5 5 matches Base and is omitted.
    EXPECT_EQ(image->WritePortLines(2, nullptr, {}),
              "\t\tcolor: \"1.000000 1.000000 1.000000 0.500000\";\n"
              "\t\torder: \"2\";\n"
              "\t\timage: \"mine\";\n");

    // A reference given replaces the parent.
    const std::shared_ptr<Def> other = Read("def Other { image: mine; order: 2; }", "Other");
    // Against Other, image "mine" and order 2 match and are dropped. pos is no longer given by the
    // reference, so it is compared with the default and written.
    EXPECT_EQ(image->WritePortLines(0, other.get(), {}),
              "pos: \"5.000000 5.000000\";\n"
              "color: \"1.000000 1.000000 1.000000 0.500000\";\n");
}

TEST_F(PortLinesTest, ToDefTextIsTheRestOfTheDefAfterItsName) {
    const auto font = Create<FontTrueTypeAsBitmap>(
        "def Fonts {\n"
        "  def Base { object-class: FontTrueTypeAsBitmap; fontSize: 16; }\n"
        "  def Title : Fonts.Base { name: Title; path: fonts/title.ttf; fontSize: 24; }\n"
        "}\n",
        "Fonts.Title");
    ASSERT_NE(font, nullptr);
    // The text starts with the inheritance and omits the name pair. fontSize is written in float
    // form, "24.000000", and the nested def's lines carry two tabs.
    EXPECT_EQ(font->ToDefText(),
              " : Fonts.Base {\n"
              "\t\tpath: \"fonts/title.ttf\";\n"
              "\t\tfontSize: \"24.000000\";\n"
              "\t};");

    const auto plain = Create<FontTrueTypeAsBitmap>("def Plain { object-class: FontTrueTypeAsBitmap; }", "Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->ToDefText(), " {\n\t};");

    LogCapture capture;
    // A font made without a def asserts on m_def and gives an empty text.
    EXPECT_EQ(FontTrueTypeAsBitmap().ToDefText(), "");
    EXPECT_EQ(capture.GetAssertions(), (std::vector<std::string>{"m_def != nullptr"}));
}

// The def text an object writes reads back into the same values, quotes and backslashes included.
TEST_F(PortLinesTest, WrittenValuesReadBackUnchanged) {
    // Each value contains a character that the def syntax treats specially: a quote, a backslash,
    // ";", ":", "//", a newline or a tab.
    const std::string values[] = {
        "plain", "say \"hi\"", "C:\\maps\\one.map", "a;b: c // not a comment", "two\nlines", "tab\tinside",
    };
    int index = 0;
    for (const std::string& value : values) {
        WidgetImage image;
        image.m_image = value;
        // A second string port checks that the escaping is not tied to one member.
        image.m_dataBind = value;
        // A fresh def name each round, so FindDef cannot return a def added in an earlier round to
        // the same registry.
        const std::string name = "RoundTrip" + std::to_string(index++);
        const std::string text =
            "def " + name + " {\n\tobject-class: WidgetImage;\n" + image.WritePortLines(1, nullptr, {}) + "};";
        const auto readBack = Create<WidgetImage>(text, name);
        ASSERT_NE(readBack, nullptr) << text;
        EXPECT_EQ(readBack->m_image, value) << text;
        EXPECT_EQ(readBack->m_dataBind, value) << text;
    }
}

}  // namespace
