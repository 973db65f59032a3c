// DefTestFixture: a fresh DefSystem per test, with the log captured.
//
// Read(text) reads a text as the file "test.def" (which does not exist, so messages name it
// as given) and links, as a load does. Errors reach the capture's text and, since no debugger is
// attached, its assertion list; ErrorCount counts them.
#pragma once

#include "engine/base/LogCapture.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefFile.h"
#include "engine/defs/DefKeyValue.h"
#include "engine/defs/DefSystem.h"
#include "platform/os/Debugger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class DefTestFixture : public ::testing::Test {
protected:
    std::shared_ptr<DefFile> Read(const std::string& text, const std::string& path = "test.def") {
        std::shared_ptr<DefFile> file = m_system.AddDefFile(path, text);
        m_system.LinkAll();
        return file;
    }

    std::shared_ptr<Def> Find(const std::string& path, int flags = 0) const { return m_system.FindDef(path, flags); }

    // "key=value" for each pair of the def, in m_keyValues order.
    static std::vector<std::string> Pairs(const Def& def) {
        std::vector<std::string> pairs;
        for (const std::shared_ptr<DefKeyValue>& pair : def.m_keyValues) {
            pairs.push_back(pair->m_key.Str() + "=" + pair->m_value);
        }
        return pairs;
    }

    static std::vector<std::string> ChildNames(const Def& def) {
        std::vector<std::string> names;
        for (const std::shared_ptr<Def>& child : def.m_children) {
            names.push_back(child->m_name.Str());
        }
        return names;
    }

    const std::string& LogText() const { return m_log.GetText(); }
    size_t ErrorCount() const { return m_log.GetAssertions().size(); }

    Debugger::Simulation m_noDebugger{false};
    LogCapture m_log;
    DefSystem m_system;
};
