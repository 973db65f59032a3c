// GtkIndicatorPictures: the marks of checked (and mixed) check boxes and radio buttons drawn from
// the PNG pictures of GTK's built-in theme instead of its SVG ones.
//
// The built-in theme (Adwaita, light or dark) names an SVG picture for each mark and a PNG of the
// same mark as its fallback. Drawing the first SVG loads GdkPixbuf's SVG loader and with it
// librsvg, which adds about 9 MiB to the process for marks of 16 pixels; nothing else the tool
// shows is an SVG. The fallback, recoloured just as the SVG is, draws the same mark at a scale
// factor of 1. With another theme, or on a display scaled up, the theme's own choice stays: there
// the SVG is the sharper picture.
#pragma once

// Needs the display open (the toolkit started). A second call changes nothing.
void UseIndicatorPngsOfBuiltInTheme();
