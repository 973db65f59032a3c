/*
 * Exercises TypeInfo and the ObjectSystem registry with throwaway classes: consecutive
 * registration numbers and exact-name lookup, LinkTypes turning parent names into m_parent,
 * FindPort and GetAllPorts walking the linked chain, and the handling of self-parents, parent
 * cycles, duplicate names and destruction. A TypeInfo registers itself and runs its setup function
 * when constructed, and unregisters when destroyed. The three Declare functions build a Base,
 * Middle, Leaf hierarchy where Middle hides 'B' and adds 'shared', and Leaf redeclares 'b', so
 * that name lookup and listing give different answers.
 */
#include "engine/objects/TypeInfo.h"

#include "engine/base/LogCapture.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectDeleter.h"
#include "engine/objects/ObjectSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Every TypeInfo here lives inside one test, so the ObjectSystem ends each test as it began.
namespace {

// Keeps the returned order, so comparisons check order as well as content.
std::vector<std::string> Names(const std::vector<std::shared_ptr<Port>>& ports) {
    std::vector<std::string> names;
    for (const std::shared_ptr<Port>& port : ports) {
        names.push_back(port->m_name);
    }
    return names;
}

// Ports a, b and Shared at offsets 0, 4 and 8; the description tells which class declared a port
// that a lookup returns.
void DeclareBasePorts(TypeInfo* type) {
    type->AddPort("a", PORT_INT, PORT_FLAG_EDITABLE, 0, "", nullptr);
    type->AddPort("b", PORT_INT, PORT_FLAG_EDITABLE, 4, "", nullptr);
    type->AddPort("Shared", PORT_INT, PORT_FLAG_EDITABLE, 8, "base's", nullptr);
}

// Hides 'b' under another letter case, so hiding matches regardless of case, and adds 'shared',
// which differs from the base's 'Shared' only in case.
void DeclareMiddlePorts(TypeInfo* type) {
    type->HidePort("B");
    type->AddPort("c", PORT_INT, PORT_FLAG_EDITABLE, 12, "", nullptr);
    type->AddPort("shared", PORT_INT, PORT_FLAG_EDITABLE, 16, "middle's", nullptr);
}

// Declares 'b' again below the class that hid it.
void DeclareLeafPorts(TypeInfo* type) {
    type->AddPort("b", PORT_INT, PORT_FLAG_EDITABLE, 20, "leaf's", nullptr);
    type->AddPort("d", PORT_INT, PORT_FLAG_EDITABLE, 24, "", nullptr);
}

// Base <- Middle <- Leaf, linked.
class TypeHierarchyTest : public ::testing::Test {
protected:
    // Members are constructed before the constructor body runs, so all three classes are
    // registered by the time LinkTypes resolves their parents.
    TypeHierarchyTest() { GetObjectSystem().LinkTypes(); }

    // Declared in this order so their registration numbers come out consecutive.
    TypeInfo m_base{"TypeInfoTestBase", "Object", nullptr, &DeclareBasePorts};
    TypeInfo m_middle{"TypeInfoTestMiddle", "TypeInfoTestBase", nullptr, &DeclareMiddlePorts};
    TypeInfo m_leaf{"TypeInfoTestLeaf", "TypeInfoTestMiddle", nullptr, &DeclareLeafPorts};
};

TEST_F(TypeHierarchyTest, RegistrationNumbersCountUpAndNamesAreRegistered) {
    EXPECT_EQ(m_middle.m_id, m_base.m_id + 1);
    EXPECT_EQ(m_leaf.m_id, m_base.m_id + 2);
    EXPECT_EQ(GetObjectSystem().FindTypeInfo("TypeInfoTestMiddle"), &m_middle);
    EXPECT_EQ(m_middle.m_name.Str(), "TypeInfoTestMiddle");
    EXPECT_EQ(m_middle.m_parentName.Str(), "TypeInfoTestBase");
    // Class names are exact text.
    EXPECT_EQ(GetObjectSystem().FindTypeInfo("typeinfotestmiddle"), nullptr);
}

TEST_F(TypeHierarchyTest, LinkTypesResolvesParentNames) {
    EXPECT_EQ(m_leaf.m_parent, &m_middle);
    EXPECT_EQ(m_middle.m_parent, &m_base);
    EXPECT_EQ(m_base.m_parent, &Object::typeInfo);
    EXPECT_EQ(Object::typeInfo.m_parent, nullptr);  // "EventReceiver" is not registered
}

TEST_F(TypeHierarchyTest, FindPortLooksUpTheChainInAnyLetterCase) {
    // Lookup starts at the class itself, goes up, and ignores case: from the leaf, 'SHARED'
    // reaches the middle's 'shared' before the base's 'Shared'.
    EXPECT_STREQ(m_leaf.FindPort("SHARED")->m_description, "middle's");
    EXPECT_STREQ(m_middle.FindPort("shared")->m_description, "middle's");
    EXPECT_STREQ(m_base.FindPort("shared")->m_description, "base's");
    EXPECT_EQ(m_leaf.FindPort("A")->m_offset, 0);
    // Hidden names do not matter to FindPort.
    EXPECT_EQ(m_middle.FindPort("b")->m_offset, 4);
    EXPECT_STREQ(m_leaf.FindPort("b")->m_description, "leaf's");
    EXPECT_EQ(m_leaf.FindPort("missing"), nullptr);
    EXPECT_EQ(m_leaf.FindPort(""), nullptr);
}

TEST_F(TypeHierarchyTest, GetAllPortsListsTheRootFirstWithoutHiddenNames) {
    EXPECT_EQ(Names(m_base.GetAllPorts()), (std::vector<std::string>{"a", "b", "Shared"}));
    // Middle drops the base's 'b' but keeps both 'Shared' and 'shared', so listing removes only
    // hidden names, not names that match in another case.
    EXPECT_EQ(Names(m_middle.GetAllPorts()), (std::vector<std::string>{"a", "Shared", "c", "shared"}));
    // A name hidden by an ancestor is missing below it, even where a subclass declares it anew.
    EXPECT_EQ(Names(m_leaf.GetAllPorts()), (std::vector<std::string>{"a", "Shared", "c", "shared", "d"}));
}

// Child and grandchild live in an inner scope; once they are destroyed neither name resolves.
TEST_F(TypeHierarchyTest, DestroyingAClassUnregistersItAndUnlinksItsSubclasses) {
    {
        TypeInfo child("TypeInfoTestChild", "TypeInfoTestLeaf", nullptr, nullptr);
        GetObjectSystem().LinkTypes();
        EXPECT_EQ(child.m_parent, &m_leaf);
        TypeInfo grandchild("TypeInfoTestGrandchild", "TypeInfoTestChild", nullptr, nullptr);
        GetObjectSystem().LinkTypes();
        EXPECT_EQ(grandchild.m_parent, &child);
    }
    EXPECT_EQ(GetObjectSystem().FindTypeInfo("TypeInfoTestChild"), nullptr);
    EXPECT_EQ(GetObjectSystem().FindTypeInfo("TypeInfoTestGrandchild"), nullptr);
}

TEST(TypeInfoTest, OnlyTheOwnClassIsKnownBeforeLinking) {
    TypeInfo base("TypeInfoTestUnlinkedBase", "Object", nullptr, &DeclareBasePorts);
    TypeInfo derived("TypeInfoTestUnlinked", "TypeInfoTestUnlinkedBase", nullptr, &DeclareLeafPorts);
    // Before LinkTypes the derived class has no parent, so listing and lookup see only its own 'b'
    // and 'd'.
    EXPECT_EQ(derived.m_parent, nullptr);
    EXPECT_EQ(Names(derived.GetAllPorts()), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(derived.FindPort("a"), nullptr);
    GetObjectSystem().LinkTypes();
    EXPECT_NE(derived.FindPort("a"), nullptr);
}

TEST(TypeInfoTest, ALaterRegistrationOfANameReplacesTheEarlierOne) {
    TypeInfo first("TypeInfoTestTwice", "Object", nullptr, nullptr);
    {
        TypeInfo second("TypeInfoTestTwice", "Object", nullptr, nullptr);
        EXPECT_EQ(GetObjectSystem().FindTypeInfo("TypeInfoTestTwice"), &second);
    }
    // Destroying the second registration removes the name outright; the first, still alive, is not
    // put back.
    EXPECT_EQ(GetObjectSystem().FindTypeInfo("TypeInfoTestTwice"), nullptr);
}

TEST(TypeInfoTest, AClassThatIsItsOwnParentIsReportedAndLinkedToNothing) {
    LogCapture capture;
    // The class is registered despite the error its constructor logs.
    TypeInfo self("TypeInfoTestSelf", "TypeInfoTestSelf", nullptr, nullptr);
    EXPECT_EQ(GetObjectSystem().FindTypeInfo("TypeInfoTestSelf"), &self);
    EXPECT_EQ(capture.GetText(), "Error: ObjectSystem::SetupTypeInfo: Class name and parent name are the same!\n");

    capture.Clear();
    GetObjectSystem().LinkTypes();
    EXPECT_EQ(self.m_parent, nullptr);
    // With the parent left null the lookup stops after the class itself.
    EXPECT_EQ(self.FindPort("missing"), nullptr);  // ends instead of walking the loop
    EXPECT_EQ(capture.GetText(),
              "Error: ObjectSystem::LinkTypes: Class 'TypeInfoTestSelf' is its own ancestor; it is left without a "
              "parent.\n");
}

TEST(TypeInfoTest, AParentCycleIsBrokenOnceSoNoWalkLoops) {
    LogCapture capture;
    TypeInfo a("TypeInfoTestCycleA", "TypeInfoTestCycleB", nullptr, &DeclareBasePorts);
    TypeInfo b("TypeInfoTestCycleB", "TypeInfoTestCycleA", nullptr, nullptr);
    TypeInfo c("TypeInfoTestCycleC", "TypeInfoTestCycleA", nullptr, nullptr);
    GetObjectSystem().LinkTypes();

    // Exactly one of a and b keeps its parent, so the A-B loop is cut at a single link; which one
    // is up to LinkTypes.
    EXPECT_TRUE((a.m_parent == nullptr) != (b.m_parent == nullptr));
    // c is outside the loop and keeps its link to a.
    EXPECT_EQ(c.m_parent, &a);
    EXPECT_EQ(c.FindPort("missing"), nullptr);
    // If b kept a as parent it lists a's three ports; if b was the one cut it has none, having no
    // setup.
    EXPECT_EQ(b.GetAllPorts().size(), b.m_parent == nullptr ? 0u : 3u);
    EXPECT_EQ(capture.GetAssertions().size(), 1u);
}

TEST(TypeInfoTest, CreateInstanceOwnsTheObjectThroughObjectDeleter) {
    const std::shared_ptr<Object> object = Object::typeInfo.CreateInstance();
    ASSERT_NE(object, nullptr);
    // The object is owned through an ObjectDeleter, and shared_from_this returns that same owner.
    EXPECT_NE(std::get_deleter<ObjectDeleter>(object), nullptr);
    EXPECT_EQ(object->shared_from_this(), object);
    EXPECT_EQ(&object->GetTypeInfo(), &Object::typeInfo);

    // With null as the third argument this class cannot create objects.
    TypeInfo uncreatable("TypeInfoTestUncreatable", "Object", nullptr, nullptr);
    EXPECT_EQ(uncreatable.CreateInstance(), nullptr);
}

TEST(TypeInfoTest, DeclaringAPortOnAMemberOfAnotherTypeIsAProgrammingError) {
    struct Holder : Object {
        float m_value = 0.0f;
        std::string m_text;
    };
    LogCapture capture;
    TypeInfo type("TypeInfoTestMismatch", "Object", nullptr, nullptr);
    // The member-pointer overload checks the member's C++ type against the port type: the float
    // for PORT_FLOAT and the std::string for PORT_TEXT pass, while the float declared as PORT_INT
    // or PORT_VEC2 raises one assertion each.
    type.AddPort("value", PORT_FLOAT, 0, &Holder::m_value, "");
    type.AddPort("text", PORT_TEXT, 0, &Holder::m_text, "");
    EXPECT_TRUE(capture.GetAssertions().empty());
    type.AddPort("asInt", PORT_INT, 0, &Holder::m_value, "");
    type.AddPort("asVector", PORT_VEC2, 0, &Holder::m_value, "");
    EXPECT_EQ(capture.GetAssertions().size(), 2u);
}

}  // namespace
