// EditorToolFixture: the editor tool tests' fixture: a journal of what tools do, a tool that
// writes into it, and a check that every tool has left the registry after each test.
#pragma once

#include "tests/support/WxTestEnvironment.h"

#include "wx/EditorTool.h"
#include "wx/EditorToolRegistry.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes its construction, updates and destruction into the journal.
class JournalTool : public EditorTool {
public:
    explicit JournalTool(std::string name) : m_name(std::move(name)) {}
    ~JournalTool() override { Journal().push_back("delete " + m_name); }
    void Update() override { Journal().push_back("update " + m_name); }

private:
    std::string m_name;
};

inline bool IsRegistered(const EditorTool* tool) {
    const auto& tools = GetEditorToolRegistry()->GetTools();
    return std::find(tools.begin(), tools.end(), tool) != tools.end();
}

class EditorToolTest : public WxTest {
protected:
    void SetUp() override {
        WxTest::SetUp();
        Journal().clear();
    }

    void TearDown() override {
        EXPECT_THAT(GetEditorToolRegistry()->GetTools(), testing::IsEmpty());
        EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), testing::IsEmpty());
        WxTest::TearDown();
    }
};
