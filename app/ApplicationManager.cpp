/*
 * Derives the base manager's window rectangle from the configured full-screen or windowed
 * resolution.
 */
#include "app/ApplicationManager.h"

#include "engine/console/CvarsApplication.h"

#include <algorithm>

std::string g_mainWindowTitleSuffix;
ApplicationManager* g_applicationManager = nullptr;

FlexVector2<int> ApplicationManager::GetConfiguredSize() {
    return app_fullScreen.m_value ? app_fullScreenResolution.m_value : app_windowedResolution.m_value;
}

WindowRect ApplicationManager::GetWindowRect() const {
    const FlexVector2<int> size = GetConfiguredSize();
    // Each axis is ordered around 0. For example, a size of (-5, 10) gives left -5, top 0, right
    // 0, bottom 10.
    return WindowRect{std::min(0, size.x), std::min(0, size.y), std::max(0, size.x), std::max(0, size.y)};
}
