/*
 * Tests that ObjectSystem::CreateObject builds an object from a def and sets its ports in a fixed
 * order. The order is the def's own pairs, then the inherited ones, then any overrides, and
 * OnCreated is raised last. A Recorder class, registered through a TypeInfo owned by the fixture,
 * writes each port set and the creation event into its own list through its own event connections,
 * so a whole sequence can be compared at once. Every test reads its defs into the fixture's own
 * DefSystem and links them before looking one up by path. The failure cases compare the exact
 * captured log text as well as the null result.
 */
#include "engine/objects/ObjectSystem.h"

#include "engine/base/LogCapture.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefKeyValue.h"
#include "engine/defs/DefSystem.h"
#include "engine/menu/WidgetImage.h"
#include "engine/objects/Object.h"
#include "engine/objects/Port.h"
#include "engine/objects/TypeInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records, from inside the object, every port set and the creation event in the order they come.
class Recorder : public Object {
public:
    Recorder() {
        // Both connections are made in the constructor, before CreateObject sets any port, so
        // every set it does and the final OnCreated reach m_events.
        OnPortChanged.Connect(this, MakeDelegate<&Recorder::OnSet>(this));
        OnCreated.Connect(this, MakeDelegate<&Recorder::OnCreatedRaised>(this));
    }

    // Returns whichever TypeInfo s_type points at at the time of the call. That lets the orphan
    // test reuse the same class under another name.
    TypeInfo& GetTypeInfo() const override { return *s_type; }

    static void DeclarePorts(TypeInfo* type) {
        // The names are declared in lower case, yet the first test shows "Pos" and "IMAGE" in a
        // def still reach these ports.
        type->AddPort("pos", PORT_VEC2, PORT_FLAG_EDITABLE, &Recorder::m_pos, "");
        type->AddPort("image", PORT_TEXTURE, PORT_FLAG_EDITABLE, &Recorder::m_image, "");
        type->AddPort("order", PORT_INT, PORT_FLAG_EDITABLE, &Recorder::m_order, "");
    }

    static TypeInfo* s_type;

    PortVec2 m_pos{};
    std::string m_image;
    int m_order = 0;
    // Entries are "name=text" for each port set, plus "created" for the creation event, in arrival
    // order.
    std::vector<std::string> m_events;

private:
    // The value is read back through ToText rather than taken from the def, so "10 20" is recorded
    // as "10.000000 20.000000".
    void OnSet(const Port& port) { m_events.push_back(port.m_name + "=" + port.ToText(*this)); }
    void OnCreatedRaised() { m_events.push_back("created"); }
};

TypeInfo* Recorder::s_type = nullptr;

// Defs read from one text by a registry of the test's own, and a recorder class registered as
// "ObjectSystemTestRecorder".
class ObjectSystemTest : public ::testing::Test {
protected:
    ObjectSystemTest() {
        // m_recorderType is already built here, because members are constructed before the body
        // runs. LinkTypes then runs after it exists, so the new type is linked before any
        // CreateObject call.
        Recorder::s_type = &m_recorderType;
        GetObjectSystem().LinkTypes();
    }

    std::shared_ptr<Def> Read(const std::string& text, const std::string& path) {
        // The file name given here is the one the expected log lines cite, as in
        // "objectsystem.def(1)". LinkAll resolves inheritance such as "Child : Base" before
        // FindDef runs.
        m_defs.AddDefFile("objectsystem.def", text);
        m_defs.LinkAll();
        return m_defs.FindDef(path);
    }

    // The parent "Object" places the class in the object tree, unlike the orphan test's parent
    // name.
    TypeInfo m_recorderType{"ObjectSystemTestRecorder", "Object", CreateInstanceOf<Recorder>, &Recorder::DeclarePorts};
    DefSystem m_defs;
};

TEST_F(ObjectSystemTest, PortsAreSetFromOwnPairsThenInheritedOnesThenCreatedIsRaised) {
    const std::shared_ptr<Def> def = Read(
        "def Base {\n"
        "  object-class: ObjectSystemTestRecorder;\n"
        "  image: base;\n"
        "  order: 3;\n"
        "}\n"
        "def Child : Base {\n"
        "  Pos: 10 20;\n"
        "  image: first;\n"
        "  unknownKey: ignored;\n"
        "  IMAGE: second;\n"
        "}\n",
        "Child");
    LogCapture capture;
    // The capture stays empty even though "unknownKey" matches no port. Base's "image" produces no
    // event because Child already gives that key, while Base's "order" is applied after Child's
    // own pairs.
    const std::shared_ptr<Object> object = GetObjectSystem().CreateObject(def);
    ASSERT_NE(object, nullptr);
    const auto recorder = std::static_pointer_cast<Recorder>(object);

    // The inherited object-class names the class; a repeated key sets the port twice, the last
    // value staying although lookups of the key find the first.
    EXPECT_EQ(recorder->m_events, (std::vector<std::string>{"pos=10.000000 20.000000", "image=first", "image=second",
                                                            "order=3", "created"}));
    EXPECT_EQ(recorder->m_image, "second");
    EXPECT_EQ(def->GetValue("image"), "first");
    // The object keeps the def it was made from.
    EXPECT_EQ(object->m_def, def);
    EXPECT_TRUE(capture.GetText().empty()) << capture.GetText();
}

TEST_F(ObjectSystemTest, OverridesAreAppliedAfterTheDefInMapOrder) {
    const std::shared_ptr<Def> def =
        Read("def Overridden { object-class: ObjectSystemTestRecorder; image: fromDef; order: 1; }", "Overridden");
    // std::map orders keys bytewise, so upper-case "Image" sorts before "none" and "order". This
    // is why the image override is applied before order=7. "none" matches no port and adds no
    // event.
    const std::map<std::string, std::string> overrides = {{"order", "7"}, {"Image", "fromOverride"}, {"none", "x"}};
    const auto recorder = std::static_pointer_cast<Recorder>(GetObjectSystem().CreateObject(def, &overrides));
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->m_events,
              (std::vector<std::string>{"image=fromDef", "order=1", "image=fromOverride", "order=7", "created"}));
}

TEST_F(ObjectSystemTest, ARegisteredWidgetIsMadeFromItsDef) {
    // The pos text uses brackets and commas. The three-component color receives alpha 1.
    const std::shared_ptr<Def> def = Read(
        "def Logo { object-class: WidgetImage; pos: (10, 20); color: 1 0 0; isVisible: TRUE; image: logo; }", "Logo");
    const std::shared_ptr<WidgetImage> image = ObjectCast<WidgetImage>(GetObjectSystem().CreateObject(def));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_pos, (PortVec2{10.0f, 20.0f}));
    EXPECT_EQ(image->m_color, (PortColor{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(image->m_isVisible);
    EXPECT_EQ(image->m_image, "logo");
}

// log is the whole captured text expected for the case.
struct FailureCase {
    const char* text;
    const char* path;
    const char* log;
};

TEST_F(ObjectSystemTest, DefsThatNameNoCreatableClassGiveNoObject) {
    const FailureCase cases[] = {
        {"def Plain { pos: 1 2; }", "Plain",
         "objectsystem.def(1): Trying to create object from def 'Plain' that has no object-class key/value pair.\n"},
        {"def Owner { def Nested { pos: 1 2; } }", "Owner.Nested",
         "objectsystem.def(1): Trying to create object from def 'Owner.Nested' that has no object-class key/value "
         "pair.\n"},
        // Class names are exact text.
        {"def Lower { object-class: widgetimage; }", "Lower",
         "objectsystem.def(1): Class name 'widgetimage' doesn't exist. Can't create object from def 'Lower'.\n"},
        {"def Abstract { object-class: Widget; }", "Abstract",
         "Error: Cannot create an abstract type of class 'Widget'\n"
         "objectsystem.def(1): Class name 'Widget' doesn't exist. Can't create object from def 'Abstract'.\n"},
    };
    for (const FailureCase& test : cases) {
        const std::shared_ptr<Def> def = Read(test.text, test.path);
        ASSERT_NE(def, nullptr) << test.path;
        // The capture starts after Read, so only the lines logged by CreateObject are compared.
        LogCapture capture;
        EXPECT_EQ(GetObjectSystem().CreateObject(def), nullptr) << test.path;
        EXPECT_EQ(capture.GetText(), test.log);
    }
    LogCapture capture;
    // A null def gives a null object without logging anything.
    EXPECT_EQ(GetObjectSystem().CreateObject(nullptr), nullptr);
    EXPECT_TRUE(capture.GetText().empty());
}

TEST_F(ObjectSystemTest, AClassOutsideTheObjectTreeIsReportedAndStillMade) {
    // The parent name is registered by no type, so the class cannot be traced back to Object.
    TypeInfo orphan("ObjectSystemTestOrphan", "ObjectSystemTestNowhere", CreateInstanceOf<Recorder>,
                    &Recorder::DeclarePorts);
    // Objects of this class now report the orphan type. The fixture's own type stays registered
    // alongside it.
    Recorder::s_type = &orphan;
    // Linking again picks up the type that was just registered.
    GetObjectSystem().LinkTypes();
    const std::shared_ptr<Def> def = Read("def Orphan { object-class: ObjectSystemTestOrphan; order: 2; }", "Orphan");
    LogCapture capture;
    const auto recorder = std::static_pointer_cast<Recorder>(GetObjectSystem().CreateObject(def));
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->m_order, 2);
    // Although the error is logged, the object is still created and its order port is set from the
    // def.
    EXPECT_EQ(capture.GetText(),
              "Error: objectsystem.def(1):  ObjectSystem::CreateObject: Class "
              "'ObjectSystemTestOrphan' is not derived from Object.\n");
}

}  // namespace
