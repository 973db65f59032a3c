// UploaderWindowFixture: the uploader window of a whole program run (ProgramFixture), and what a
// user does with it, through the events the controls raise themselves.
#pragma once

#include "engine/steam/OnlineServiceSteam.h"
#include "engine/steam/SteamWorkshop.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "steam/steam_api.h"
#include "tests/app/ProgramFixture.h"
#include "tests/uploader/window/UploaderWindowControls.h"
#include "uploader/window/WxWorkshopUploaderFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

class UploaderWindowFixture : public ProgramFixture {
protected:
    static constexpr AppId_t kAppId = 480;

    void SetUp() override {
        ProgramFixture::SetUp();
        AttachToWindow();
    }
    // The window and its controls, once the program runs (a test that starts the program itself
    // calls this after StartProgram).
    void AttachToWindow() {
        m_frame = GetFrame();
        ASSERT_NE(m_frame, nullptr);
        m_ui = UploaderWindowControls(m_frame);
        ASSERT_TRUE(RunUntil([] { return g_onlineServiceSteam != nullptr; }));
    }

    void SelectRow(int row) { m_ui.SelectListRow(row); }
    static void Type(wxTextCtrl* field, const std::string& text) { field->SetValue(wxString::FromUTF8(text)); }
    static void TypePath(wxFilePickerCtrl* picker, const std::string& path) { Type(picker->GetTextCtrl(), path); }
    static void Click(wxButton* button) {
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    void ClickUpload() { Click(m_ui.m_uploadButton); }
    bool WaitWhileBusy() {
        return RunUntil([this] { return !m_frame->IsBusy(); });
    }

    static SteamWorkshop& Workshop() { return g_onlineServiceSteam->GetWorkshop(); }
    std::optional<steamlocal::ItemRecord> StoredItem(PublishedFileId_t id) {
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(std::getenv("BRIX_STEAM_DATA_DIR"), false));
        return steamlocal::WorkshopStore(store).Find(id);
    }
    const std::vector<MessageBox::Request>& Boxes() const { return m_messageBoxes->GetRequests(); }
    std::string ListLabel(int row) const { return m_ui.ListRowText(row); }

    WxWorkshopUploaderFrame* m_frame = nullptr;
    UploaderWindowControls m_ui;
};
