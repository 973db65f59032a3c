#include "wx/GtkIndicatorPictures.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

namespace {
// The theme's pictures, compiled into GTK as resources.
constexpr const char* kAssets = "/org/gtk/libgtk/theme/Adwaita/assets/";
constexpr const char* kMarks[] = {"check", "bullet", "dash"};

std::string PngOf(const std::string& mark) {
    return kAssets + mark + "-symbolic.symbolic.png";
}

// Whether this GTK holds every PNG the rules name (a GTK built without them keeps the SVGs).
bool HasThePngs() {
    for (const char* mark : kMarks)
        if (!g_resources_get_info(PngOf(mark).c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr, nullptr))
            return false;
    return true;
}

// The theme GTK uses: $GTK_THEME (name, then ":dark" perhaps) before the theme setting.
std::string ThemeName() {
    if (const char* forced = std::getenv("GTK_THEME"); forced != nullptr && *forced != '\0') {
        const std::string name = forced;
        return name.substr(0, name.find(':'));
    }
    gchar* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
    std::string theme = name != nullptr ? name : "";
    g_free(name);
    return theme;
}

bool AnyMonitorScaledUp(GdkDisplay* display) {
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i)
        if (gdk_monitor_get_scale_factor(gdk_display_get_monitor(display, i)) > 1)
            return true;
    return false;
}

// The theme's own rules for the marks, each with only the PNG its SVG falls back to.
std::string PngRules() {
    auto source = [](const char* mark) {
        return " { -gtk-icon-source: -gtk-recolor(url(\"resource://" + PngOf(mark) + "\")); }\n";
    };
    return "check:checked" + source("check") + "check:indeterminate" + source("dash") + "radio:checked" +
           source("bullet") + "radio:indeterminate" + source("dash");
}
}  // namespace

void UseIndicatorPngsOfBuiltInTheme() {
    static bool installed = false;
    GdkDisplay* display = gdk_display_get_default();
    GdkScreen* screen = gdk_screen_get_default();
    if (installed || display == nullptr || screen == nullptr)
        return;
    const std::string theme = ThemeName();
    if ((theme != "Adwaita" && theme != "Adwaita-dark") || AnyMonitorScaledUp(display) || !HasThePngs())
        return;
    GtkCssProvider* provider = gtk_css_provider_new();
    const std::string rules = PngRules();
    if (gtk_css_provider_load_from_data(provider, rules.c_str(), -1, nullptr)) {
        // Just above the theme, which GTK installs at the settings' priority; the program's own and
        // the user's style rules still win.
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
        installed = true;
    }
    g_object_unref(provider);
}
