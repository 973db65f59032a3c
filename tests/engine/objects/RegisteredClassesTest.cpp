/*
 * Checks the engine's built-in class registry against fixed tables: each class's registration
 * number and parent, whether CreateInstance builds it or refuses, which ports it declares with
 * what type, flags and extra text, and how IsTypeOf and ObjectCast follow parent links. The
 * fixture calls LinkTypes before every test so each TypeInfo's m_parent points at its registered
 * parent. One test cuts those links and relinks, so later tests see them restored. Registered
 * fetches a TypeInfo by exact name from the global ObjectSystem, and LogCapture collects log text
 * and assertion messages so a test can require them empty or exact.
 */
#include "engine/base/LogCapture.h"
#include "engine/menu/Widget.h"
#include "engine/menu/WidgetButton.h"
#include "engine/menu/WidgetGroup.h"
#include "engine/menu/WidgetImage.h"
#include "engine/menu/WidgetLabel.h"
#include "engine/menu/WidgetMenuItem.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectSystem.h"
#include "engine/objects/TypeInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One row of the expected registry: the class name, the name its TypeInfo records as parent, and
// whether CreateInstance must refuse it.
struct RegisteredClass {
    const char* name;
    const char* parent;
    bool isAbstract;
};

// In registration order: the position is the registration number.
const RegisteredClass kRegisteredClasses[] = {
    {"Object", "EventReceiver", false},
    {"WidgetGroup", "Widget", false},
    {"WidgetList", "WidgetMenuItem", false},
    {"Screen", "Object", false},
    {"WidgetLabel", "WidgetRenderable", false},
    {"WidgetButton", "WidgetMenuItem", false},
    {"WidgetComboBox", "WidgetMenuItem", false},
    {"WidgetTableRow", "WidgetMenuItem", false},
    {"ScreenControllerPressToStart", "ScreenController", false},
    {"WidgetTable", "WidgetGroup", false},
    {"WidgetImageTile", "WidgetRenderable", false},
    {"WidgetShapeRectangle", "WidgetShape", false},
    {"WidgetShapeEllipse", "WidgetShape", false},
    {"WidgetTypewriterLabel", "WidgetLabel", false},
    {"ScreenControllerLobby", "ScreenControllerDefault", false},
    {"ScreenControllerDefault", "ScreenController", false},
    {"ScreenControllerSplashVideo", "ScreenController", false},
    {"WidgetSlider", "WidgetMenuItem", false},
    {"WidgetLabelTile", "Widget", false},
    {"WidgetFlipBookAnim", "WidgetRenderable", false},
    {"WidgetCheckBox", "WidgetMenuItem", false},
    {"WidgetTableList", "WidgetList", false},
    {"WidgetInputDisplay", "WidgetGroup", false},
    {"WidgetImage", "WidgetRenderable", false},
    {"ScreenControllerSplash", "ScreenController", false},
    {"WidgetShapeTriangle", "WidgetShape", false},
    {"WidgetScrollBar", "WidgetGroup", false},
    {"WidgetProgressBar", "WidgetGroup", false},
    {"Widget", "Object", true},
    {"WidgetMenuItem", "WidgetGroup", true},
    {"ScreenController", "Object", true},
    {"Font", "Object", true},
    {"WidgetRenderable", "Widget", true},
    {"WidgetShape", "Widget", true},
    {"FontTrueTypeAsBitmap", "Font", false},
};

// Looks a class up by exact name; a missing name is reported as a test failure carrying that name.
TypeInfo& Registered(const char* name) {
    TypeInfo* type = GetObjectSystem().FindTypeInfo(std::string(name));
    EXPECT_NE(type, nullptr) << name;
    return *type;
}

class RegisteredClassesTest : public ::testing::Test {
protected:
    // Registration only records a parent's name; linking here fills m_parent before each test body
    // runs.
    RegisteredClassesTest() { GetObjectSystem().LinkTypes(); }
};

TEST_F(RegisteredClassesTest, ClassesAreRegisteredInOrderWithTheirParents) {
    // The table index is the expected m_id, so inserting or reordering rows shifts every later
    // expectation; e.g. WidgetGroup, the second row, must have m_id 1.
    for (int id = 0; id < static_cast<int>(std::size(kRegisteredClasses)); ++id) {
        const RegisteredClass& expected = kRegisteredClasses[id];
        const TypeInfo& type = Registered(expected.name);
        EXPECT_EQ(type.m_id, id) << expected.name;
        EXPECT_EQ(type.m_parentName.Str(), expected.parent) << expected.name;
        const TypeInfo* parent = type.m_parent;
        // Object's parent name is not a registered class, so LinkTypes leaves its m_parent null;
        // mapping null back to that name lets one comparison cover every row.
        EXPECT_EQ(parent == nullptr ? "EventReceiver" : parent->m_name.Str(), expected.parent) << expected.name;
    }
}

TEST_F(RegisteredClassesTest, ConcreteClassesCreateThemselvesAndAbstractOnesRefuse) {
    for (const RegisteredClass& expected : kRegisteredClasses) {
        TypeInfo& type = Registered(expected.name);
        // A fresh capture per class keeps one class's messages from being checked against the
        // next.
        LogCapture capture;
        const std::shared_ptr<Object> object = type.CreateInstance();
        if (expected.isAbstract) {
            EXPECT_EQ(object, nullptr) << expected.name;
            // An abstract class yields null and exactly one error line naming it, e.g. for Widget
            // "Error: Cannot create an abstract type of class 'Widget'" and a newline.
            EXPECT_EQ(capture.GetText(),
                      "Error: Cannot create an abstract type of class '" + type.m_name.Str() + "'\n");
        } else {
            ASSERT_NE(object, nullptr) << expected.name;
            // The object must report the very TypeInfo that built it, not a parent's, and every
            // concrete class must reach Object through its links.
            EXPECT_EQ(&object->GetTypeInfo(), &type) << expected.name;
            EXPECT_TRUE(object->IsTypeOf(Object::typeInfo)) << expected.name;
            EXPECT_TRUE(capture.GetText().empty()) << capture.GetText();
        }
    }
}

// Every port table declares members of the port's storage type and nothing else goes wrong:
// each class's setup runs again on a scratch type while assertions are captured.
TEST_F(RegisteredClassesTest, PortTablesDeclareMembersOfTheRightTypes) {
    for (const RegisteredClass& expected : kRegisteredClasses) {
        const TypeInfo& type = Registered(expected.name);
        LogCapture capture;
        // Constructing a TypeInfo runs the setup function it is given, so passing m_setup replays
        // the class's port declarations, and any mismatch between a port and its member type shows
        // up as a captured assertion. No parent is given, so only the class's own ports are
        // declared, and the Scratch prefix keeps the real name's registration from being replaced;
        // the scratch type unregisters when it goes out of scope.
        const TypeInfo scratch(("Scratch" + type.m_name.Str()).c_str(), "", nullptr, type.m_setup);
        EXPECT_TRUE(capture.GetAssertions().empty()) << expected.name;
        // m_ports holds only the ports a class declares itself, so the replay must produce the
        // same count.
        EXPECT_EQ(scratch.m_ports.size(), type.m_ports.size());
    }
}

TEST_F(RegisteredClassesTest, IsTypeOfFollowsTheLinkedParents) {
    // Per the table, WidgetButton's chain runs through WidgetMenuItem and WidgetGroup to Widget
    // and Object, while WidgetLabel sits on a separate branch under WidgetRenderable.
    const std::shared_ptr<Object> button = Registered("WidgetButton").CreateInstance();
    EXPECT_TRUE(button->IsTypeOf(Widget::typeInfo));
    EXPECT_TRUE(button->IsTypeOf(WidgetGroup::typeInfo));
    EXPECT_TRUE(button->IsTypeOf(Object::typeInfo));
    EXPECT_FALSE(button->IsTypeOf(WidgetLabel::typeInfo));

    // Unlinked, a class only knows itself.
    std::vector<TypeInfo*> linked;
    // The chain is collected first, because clearing a link while walking it would end the walk
    // early.
    for (TypeInfo* type = &WidgetButton::typeInfo; type != nullptr; type = type->m_parent) {
        linked.push_back(type);
    }
    for (TypeInfo* type : linked) {
        // Every class on the chain, Object included, loses its link, so IsTypeOf can then match
        // only the object's own class.
        type->m_parent = nullptr;
    }
    EXPECT_FALSE(button->IsTypeOf(Widget::typeInfo));
    EXPECT_TRUE(button->IsTypeOf(WidgetButton::typeInfo));
    // Relinking restores the shared registry for the tests that follow and shows IsTypeOf working
    // again.
    GetObjectSystem().LinkTypes();
    EXPECT_TRUE(button->IsTypeOf(Widget::typeInfo));
}

TEST_F(RegisteredClassesTest, ObjectCastChecksTheClass) {
    const std::shared_ptr<Object> button = Registered("WidgetButton").CreateInstance();
    LogCapture capture;
    // The expected pointer goes through the concrete class with static casts, so ObjectCast must
    // apply the same base-class pointer adjustment rather than reuse the raw address.
    EXPECT_EQ(ObjectCast<Widget>(button.get()), static_cast<Widget*>(static_cast<WidgetButton*>(button.get())));
    // The shared_ptr overload must agree with dynamic_pointer_cast, sharing ownership with the
    // source.
    EXPECT_EQ(ObjectCast<WidgetMenuItem>(button), std::dynamic_pointer_cast<WidgetMenuItem>(button));
    // Null input, raw or shared, gives null without raising an assertion.
    EXPECT_EQ(ObjectCast<Widget>(static_cast<Object*>(nullptr)), nullptr);
    EXPECT_EQ(ObjectCast<Widget>(std::shared_ptr<Object>()), nullptr);
    EXPECT_TRUE(capture.GetAssertions().empty());

    // A cast to an unrelated class returns null and also raises the type-check assertion once per
    // call, hence two identical messages.
    EXPECT_EQ(ObjectCast<WidgetLabel>(button.get()), nullptr);
    EXPECT_EQ(ObjectCast<WidgetImage>(button), nullptr);
    EXPECT_EQ(capture.GetAssertions(),
              (std::vector<std::string>(2, "!type || type->IsTypeOf( DERIVED_TYPE::typeInfo )")));
}

TEST_F(RegisteredClassesTest, WidgetGroupAndItsSubclassesHideSize) {
    // Swallows the errors that abstract classes log when CreateInstance refuses them; only
    // concrete objects are checked below.
    LogCapture abstractClassesRefuse;
    for (const RegisteredClass& expected : kRegisteredClasses) {
        TypeInfo& type = Registered(expected.name);
        const std::shared_ptr<Object> object = type.CreateInstance();
        // Skips abstract classes and non-widgets such as Screen, Font and the ScreenController
        // classes.
        if (object == nullptr || !object->IsTypeOf(Widget::typeInfo)) {
            continue;
        }
        bool listsSize = false;
        for (const std::shared_ptr<Port>& port : type.GetAllPorts()) {
            // Once a 'size' port is seen the flag stays true for the rest of the list.
            listsSize = listsSize || port->m_name == "size";
        }
        // GetAllPorts leaves 'size' out for WidgetGroup and everything below it, e.g. WidgetButton
        // through WidgetMenuItem, but lists it for WidgetImage or WidgetLabel.
        EXPECT_EQ(listsSize, !object->IsTypeOf(WidgetGroup::typeInfo)) << expected.name;
        // FindPort still finds it, so a def can set it.
        EXPECT_NE(type.FindPort("size"), nullptr) << expected.name;
    }
}

// One expected port: the class to look it up from, the port name, its PORT_ type, its exact flag
// bits, and its extra text, or null when it has none.
struct NamedPort {
    const char* className;
    const char* port;
    int type;
    int flags;
    const char* extra;
};

// The ports whose type, flags or table are fixed by what the engine's defs and tools rely on.
const NamedPort kNamedPorts[] = {
    {"WidgetImage", "name", PORT_STRING, PORT_FLAG_EDITABLE | PORT_FLAG_NOT_SAVED, nullptr},
    {"WidgetImage", "class-name", PORT_STRING, PORT_FLAG_READ_ONLY, nullptr},
    {"WidgetImage", "pos", PORT_VEC2, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "size", PORT_VEC2, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "scale", PORT_VEC2, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "pivotPoint", PORT_VEC2, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "rotation", PORT_FLOAT, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "color", PORT_COLOR, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "alpha", PORT_FLOAT, PORT_FLAG_EDITABLE | PORT_FLAG_NOT_SAVED, nullptr},
    {"WidgetImage", "isVisible", PORT_BOOL, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "order", PORT_INT, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "editorFlags", PORT_ENUM, PORT_FLAG_EDITABLE,
     "all=-1,none=0,disabled=1,hideWhenDisabled=2,noLayoutEdit=4,locked=8,hidden=16,deleted=32"},
    {"WidgetImage", "allowedPlatforms", PORT_FLAGS, PORT_FLAG_EDITABLE | PORT_FLAG_CHECK_LIST,
     "Win32=1,XboxOne=2,PS4=4"},
    {"WidgetImage", "dataBind", PORT_STRING, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "cvarVisibilityLink", PORT_STRING, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetImage", "image", PORT_TEXTURE, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetLabel", "text", PORT_TEXT, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetLabel", "font", PORT_FONT, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetLabel", "textAlignHoriz", PORT_ENUM, PORT_FLAG_EDITABLE, "left,center,right"},
    {"WidgetLabel", "wordWrap", PORT_BOOL, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetLabel", "dropShadowOffset", PORT_VEC2, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetLabel", "dropShadowColor", PORT_COLOR3, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetLabelTile", "font", PORT_DEF_NAME, PORT_FLAG_EDITABLE, "TileFonts"},
    {"WidgetImageTile", "tileNum", PORT_INT, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetFlipBookAnim", "timeToWaitOnEachImageMs", PORT_INT, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetButton", "label", PORT_TEXT, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetInputDisplay", "labelText", PORT_TEXT, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetInputDisplay", "keyboardImage", PORT_TEXTURE, PORT_FLAG_EDITABLE, nullptr},
    {"WidgetInputDisplay", "gamepadButtonImage", PORT_TEXTURE, PORT_FLAG_EDITABLE, nullptr},
    {"Screen", "controller", PORT_DEF_NAME, PORT_FLAG_EDITABLE, "ScreenControllers"},
    {"Screen", "commandsOnShow", PORT_STRING, PORT_FLAG_EDITABLE, nullptr},
    {"Screen", "noNavBack", PORT_BOOL, PORT_FLAG_EDITABLE, nullptr},
    {"Screen", "isPrecached", PORT_BOOL, PORT_FLAG_NOT_SAVED, nullptr},
    {"Screen", "isInEditor", PORT_BOOL, PORT_FLAG_NOT_SAVED, nullptr},
    {"Screen", "isInEditorPreview", PORT_BOOL, PORT_FLAG_NOT_SAVED, nullptr},
    {"FontTrueTypeAsBitmap", "name", PORT_STRING, PORT_FLAG_EDITABLE | PORT_FLAG_NOT_SAVED, nullptr},
    {"FontTrueTypeAsBitmap", "path", PORT_FILE_PATH, PORT_FLAG_EDITABLE, "True Type Fonts|*.ttf"},
    {"FontTrueTypeAsBitmap", "fontSize", PORT_FLOAT, PORT_FLAG_EDITABLE, nullptr},
};

TEST_F(RegisteredClassesTest, NamedPortsHaveTheirTypesFlagsAndTables) {
    for (const NamedPort& expected : kNamedPorts) {
        // FindPort searches ancestors too, so a row may name a port an ancestor declares, as
        // WidgetImage does for 'name', which Widget declares.
        const Port* port = Registered(expected.className).FindPort(expected.port);
        ASSERT_NE(port, nullptr) << expected.className << "." << expected.port;
        EXPECT_EQ(port->m_name, expected.port);
        EXPECT_EQ(port->m_type, expected.type) << expected.port;
        // Flags are compared whole, so an extra bit fails the row just as a missing one does.
        EXPECT_EQ(port->m_flags, expected.flags) << expected.port;
        // First the extra text must be null on both sides or on neither; its content is compared
        // only when both exist.
        EXPECT_EQ(port->m_extra == nullptr, expected.extra == nullptr) << expected.port;
        if (port->m_extra != nullptr && expected.extra != nullptr) {
            EXPECT_STREQ(port->m_extra, expected.extra);
        }
    }
}

// The flag bits that the engine and its editors read are set on exactly these ports.
TEST_F(RegisteredClassesTest, FlagBitsAreSetOnTheirPortsOnly) {
    // Each set gathers (class, port) pairs carrying one flag bit across all registered classes.
    std::set<std::pair<std::string, std::string>> notSaved, readOnly, checkList;
    for (const RegisteredClass& registered : kRegisteredClasses) {
        // m_ports holds only a class's own declarations, so a port inherited from Widget is
        // counted once, under Widget, not under every widget subclass.
        for (const std::shared_ptr<Port>& port : Registered(registered.name).m_ports) {
            const std::pair<std::string, std::string> entry(registered.name, port->m_name);
            if (port->m_flags & PORT_FLAG_NOT_SAVED)
                notSaved.insert(entry);
            if (port->m_flags & PORT_FLAG_READ_ONLY)
                readOnly.insert(entry);
            if (port->m_flags & PORT_FLAG_CHECK_LIST)
                checkList.insert(entry);
        }
    }
    using Entries = std::set<std::pair<std::string, std::string>>;
    // Exact set equality: adding NOT_SAVED to any other port, or removing it from one of these,
    // fails; FontTrueTypeAsBitmap's 'name' above gets its flag from Font's entry here.
    EXPECT_EQ(notSaved, (Entries{{"Widget", "name"},
                                 {"Widget", "alpha"},
                                 {"Font", "name"},
                                 {"Screen", "isPrecached"},
                                 {"Screen", "isInEditor"},
                                 {"Screen", "isInEditorPreview"}}));
    // Only Widget's 'class-name' is read-only, and only 'allowedPlatforms' carries the check-list
    // bit.
    EXPECT_EQ(readOnly, (Entries{{"Widget", "class-name"}}));
    EXPECT_EQ(checkList, (Entries{{"Widget", "allowedPlatforms"}}));
}

}  // namespace
