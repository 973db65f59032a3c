// WxLayoutTest: a test of one XRC layout, shown in a WxFrame made for each test and destroyed
// after it, with its controls found by XRC name.
#pragma once

#include "tests/support/WxTestEnvironment.h"

#include "wx/WxFrame.h"

#include <wx/xrc/xmlres.h>

class WxLayoutTest : public WxTest {
protected:
    explicit WxLayoutTest(const char* layout) : m_layout(layout) {}

    void SetUp() override {
        WxTest::SetUp();
        m_frame = new WxFrame(m_layout);
        ASSERT_NE(m_frame->GetHandle(), nullptr);
    }

    void TearDown() override {
        m_frame->Destroy();
        Loop().ProcessIdle();
        WxTest::TearDown();
    }

    // The control of that name, or null when there is none or it is not a Control.
    template <class Control>
    Control* Find(const char* name) const {
        return dynamic_cast<Control*>(m_frame->FindWindow(XRCID(name)));
    }

    const char* m_layout;
    WxFrame* m_frame = nullptr;
};
