/*
 * Implements the window link on Win32. Init registers a class whose procedure is
 * MainWindowProcedure, and CreateMainWindow hands the manager over with the creation message.
 * Update pumps the thread's queue. The procedure finds the manager in the window's user data and
 * turns messages into calls on it or into raised events. m_minimized and m_inSizeMove keep
 * restores and drags from raising m_windowResized more than once. Both the destructor and
 * OnDestroyed clear the user data, so no later message reaches a manager that has let the window
 * go.
 */
#include "app/ApplicationManagerWin32.h"

#include "engine/globals/EngineGlobals.h"
#include "platform/os/MessageBox.h"
#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr const wchar_t* kMainWindowClassName = L"TesselMainWindowClass";
constexpr const wchar_t* kMainMenuName = L"TesselMainMenu";
constexpr int kProgramIconResource = 101;
constexpr int kMainWindowLeft = 100;
constexpr int kMainWindowTop = 100;

ApplicationManagerWin32* ManagerOf(HWND window) {
    // Zero until WM_NCCREATE stores the manager, and again once the manager has let the window go.
    return reinterpret_cast<ApplicationManagerWin32*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The system's text for an error code, without its closing line break.
std::string DescribeSystemError(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // On failure FormatMessageW returns a length of 0 and leaves the text null, which gives an
    // empty message.
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
        message.pop_back();
    // A code with no system text still produces something to show, for example "error 12345".
    return message.empty() ? "error " + std::to_string(code) : Utf8FromWide(message);
}

// The main window's procedure. The manager comes with the creation message and is kept in the
// window's user data, so that each manager serves only its own window.
LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before WM_NCCREATE find no manager and go straight to the default
    // procedure.
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    ApplicationManagerWin32* manager = ManagerOf(window);
    if (manager == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_DESTROY:
            manager->OnDestroyed();
            break;
        case WM_MOVE:
            manager->m_windowMoved.Raise();
            break;
        case WM_SIZE:
            // The low and high words hold the client width and height: lParam 0x02580320 gives
            // (800, 600).
            manager->OnSize(wParam == SIZE_MINIMIZED, {LOWORD(lParam), HIWORD(lParam)});
            break;
        case WM_ACTIVATE:
            return 0;
        case WM_SETFOCUS:
            manager->m_focusGained.Raise();
            break;
        case WM_KILLFOCUS:
            manager->m_focusLost.Raise();
            break;
        case WM_ENTERSIZEMOVE:
            manager->OnEnterSizeMove();
            break;
        case WM_EXITSIZEMOVE:
            manager->OnExitSizeMove();
            break;
        default:
            break;
    }
    // Handled messages still reach the default procedure, so the manager only observes them.
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

ApplicationManager* CreateApplicationManager() {
    return new ApplicationManagerWin32();
}

ApplicationManagerWin32::~ApplicationManagerWin32() {
    if (m_hwnd != nullptr) {
        HWND window = static_cast<HWND>(m_hwnd);
        // Cleared before destroying, so WM_DESTROY finds no manager and m_windowDestroyed is not
        // raised.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
}

void ApplicationManagerWin32::Init() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &MainWindowProcedure;
    windowClass.hInstance = instance;
    // The large and small icons are each loaded at the system's own metric for that size.
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kProgramIconResource), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kProgramIconResource), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = kMainMenuName;
    windowClass.lpszClassName = kMainWindowClassName;
    RegisterClassExW(&windowClass);
}

WindowHandle ApplicationManagerWin32::CreateMainWindow() {
    if (m_hwnd != nullptr)
        return m_hwnd;
    // Kept in members because AdjustWindowRectEx below must use the same styles.
    m_windowExStyle = WS_EX_LEFT;
    m_windowStyle = WS_CAPTION | WS_SYSMENU;
    const std::wstring title = L"Tessel : Mortar " + WideFromUtf8(g_mainWindowTitleSuffix);
    // The window is created at zero size, and this manager is passed so that WM_NCCREATE can store
    // it.
    HWND window = CreateWindowExW(m_windowExStyle, kMainWindowClassName, title.c_str(), m_windowStyle, 0, 0, 0, 0,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        MessageBox::Show("Failed to create main window, error: '" + DescribeSystemError(GetLastError()) + "'\n",
                         "Main Window Creation Error", MessageBoxButtons::Ok);
        return nullptr;
    }
    // Stored before MoveWindow, because the size and move messages it sends raise events whose
    // handlers may ask for the window.
    m_hwnd = window;
    // The client area takes the configured size; the frame is added around it.
    const FlexVector2<int> size = GetConfiguredSize();
    RECT rect{0, 0, size.x, size.y};
    // The client rectangle {0, 0, 800, 600} grows outward by the caption and borders, so the outer
    // size is the configured size plus the frame.
    AdjustWindowRectEx(&rect, m_windowStyle, FALSE, m_windowExStyle);
    MoveWindow(window, kMainWindowLeft, kMainWindowTop, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    ShowWindow(window, g_showCommand);
    return m_hwnd;
}

WindowRect ApplicationManagerWin32::GetWindowRect() const {
    RECT rect;
    // The :: prefix calls the system function rather than this method. A failed query falls back
    // just as a missing window does.
    if (m_hwnd == nullptr || !::GetWindowRect(static_cast<HWND>(m_hwnd), &rect))
        return ApplicationManager::GetWindowRect();
    return WindowRect{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                      std::max(rect.top, rect.bottom)};
}

void ApplicationManagerWin32::Update() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The toolkit's loop ends the program on it; dispatched here it would be lost.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ApplicationManagerWin32::OnSize(bool minimized, const FlexVector2<int>& clientSize) {
    if (minimized || m_minimized) {
        m_minimized = minimized;
        return;
    }
    // Every size message during a drag is held back; OnExitSizeMove publishes the final size once.
    if (!m_inSizeMove)
        m_windowResized.Raise(clientSize);
}

void ApplicationManagerWin32::OnEnterSizeMove() {
    m_inSizeMove = true;
}

void ApplicationManagerWin32::OnExitSizeMove() {
    m_inSizeMove = false;
    // Raised at the end of every drag, even one that only moved the window, with the size read
    // back from the window.
    m_windowResized.Raise(GetClientSize());
}

void ApplicationManagerWin32::OnDestroyed() {
    // Forgotten first: a handler of the event must not reach the window being destroyed.
    SetWindowLongPtrW(static_cast<HWND>(m_hwnd), GWLP_USERDATA, 0);
    m_hwnd = nullptr;
    m_minimized = false;
    // Reset so that a later window starts neither minimised nor in the middle of a drag.
    m_inSizeMove = false;
    m_windowDestroyed.Raise();
}

FlexVector2<int> ApplicationManagerWin32::GetClientSize() const {
    RECT rect{};
    if (m_hwnd != nullptr)
        GetClientRect(static_cast<HWND>(m_hwnd), &rect);
    // Without a window the rectangle stays zero, giving (0, 0). GetClientRect's left and top are
    // 0, so the size is simply right and bottom.
    return {rect.right - rect.left, rect.bottom - rect.top};
}
