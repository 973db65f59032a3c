// The menu system's reflected classes with their registration numbers (TypeInfo::m_id). The
// engine's classes are numbered in one agreed order across the folders that register them
// (engine/objects, engine/menu, engine/font), so a number names the same class in every program.
//
// Each row: number, class, parent class name, create function (abstract classes refuse), setup
// function (the class's port table, or none).

#include "engine/menu/Screen.h"
#include "engine/menu/ScreenController.h"
#include "engine/menu/ScreenControllerDefault.h"
#include "engine/menu/ScreenControllerLobby.h"
#include "engine/menu/ScreenControllerPressToStart.h"
#include "engine/menu/ScreenControllerSplash.h"
#include "engine/menu/ScreenControllerSplashVideo.h"
#include "engine/menu/Widget.h"
#include "engine/menu/WidgetButton.h"
#include "engine/menu/WidgetCheckBox.h"
#include "engine/menu/WidgetComboBox.h"
#include "engine/menu/WidgetFlipBookAnim.h"
#include "engine/menu/WidgetGroup.h"
#include "engine/menu/WidgetImage.h"
#include "engine/menu/WidgetImageTile.h"
#include "engine/menu/WidgetInputDisplay.h"
#include "engine/menu/WidgetLabel.h"
#include "engine/menu/WidgetLabelTile.h"
#include "engine/menu/WidgetList.h"
#include "engine/menu/WidgetMenuItem.h"
#include "engine/menu/WidgetProgressBar.h"
#include "engine/menu/WidgetRenderable.h"
#include "engine/menu/WidgetScrollBar.h"
#include "engine/menu/WidgetShape.h"
#include "engine/menu/WidgetShapeEllipse.h"
#include "engine/menu/WidgetShapeRectangle.h"
#include "engine/menu/WidgetShapeTriangle.h"
#include "engine/menu/WidgetSlider.h"
#include "engine/menu/WidgetTable.h"
#include "engine/menu/WidgetTableList.h"
#include "engine/menu/WidgetTableRow.h"
#include "engine/menu/WidgetTypewriterLabel.h"
#include "engine/objects/TypeInfo.h"

// Rows run in number order, not parent order. A parent is named by string and may be registered
// later in this file: WidgetGroup (1) names Widget, which is number 28.
TypeInfo WidgetGroup::typeInfo(1, "WidgetGroup", "Widget", CreateInstanceOf<WidgetGroup>, &WidgetGroup::DeclarePorts);
// WidgetTableList (21) shows a full chain through these rows: WidgetList (2), WidgetMenuItem (29),
// WidgetGroup (1), Widget (28), Object.
TypeInfo WidgetList::typeInfo(2, "WidgetList", "WidgetMenuItem", CreateInstanceOf<WidgetList>,
                              &WidgetList::DeclarePorts);
// Screen sits directly under Object, like the abstract Widget (28) and ScreenController (30).
TypeInfo Screen::typeInfo(3, "Screen", "Object", CreateInstanceOf<Screen>, &Screen::DeclarePorts);
TypeInfo WidgetLabel::typeInfo(4, "WidgetLabel", "WidgetRenderable", CreateInstanceOf<WidgetLabel>,
                               &WidgetLabel::DeclarePorts);
TypeInfo WidgetButton::typeInfo(5, "WidgetButton", "WidgetMenuItem", CreateInstanceOf<WidgetButton>,
                                &WidgetButton::DeclarePorts);
TypeInfo WidgetComboBox::typeInfo(6, "WidgetComboBox", "WidgetMenuItem", CreateInstanceOf<WidgetComboBox>,
                                  &WidgetComboBox::DeclarePorts);
// A nullptr setup function means the class declares no ports of its own. The shapes, the scroll
// bar and every controller except the splash one do the same.
TypeInfo WidgetTableRow::typeInfo(7, "WidgetTableRow", "WidgetMenuItem", CreateInstanceOf<WidgetTableRow>, nullptr);
TypeInfo ScreenControllerPressToStart::typeInfo(8, "ScreenControllerPressToStart", "ScreenController",
                                                CreateInstanceOf<ScreenControllerPressToStart>, nullptr);
TypeInfo WidgetTable::typeInfo(9, "WidgetTable", "WidgetGroup", CreateInstanceOf<WidgetTable>,
                               &WidgetTable::DeclarePorts);
TypeInfo WidgetImageTile::typeInfo(10, "WidgetImageTile", "WidgetRenderable", CreateInstanceOf<WidgetImageTile>,
                                   &WidgetImageTile::DeclarePorts);
TypeInfo WidgetShapeRectangle::typeInfo(11, "WidgetShapeRectangle", "WidgetShape",
                                        CreateInstanceOf<WidgetShapeRectangle>, nullptr);
TypeInfo WidgetShapeEllipse::typeInfo(12, "WidgetShapeEllipse", "WidgetShape", CreateInstanceOf<WidgetShapeEllipse>,
                                      nullptr);
// WidgetTypewriterLabel derives from the concrete WidgetLabel (4), not from an abstract base, and
// adds its own ports on top.
TypeInfo WidgetTypewriterLabel::typeInfo(13, "WidgetTypewriterLabel", "WidgetLabel",
                                         CreateInstanceOf<WidgetTypewriterLabel>, &WidgetTypewriterLabel::DeclarePorts);
// Lobby derives from the concrete ScreenControllerDefault, which is registered on the next row as
// 15.
TypeInfo ScreenControllerLobby::typeInfo(14, "ScreenControllerLobby", "ScreenControllerDefault",
                                         CreateInstanceOf<ScreenControllerLobby>, nullptr);
TypeInfo ScreenControllerDefault::typeInfo(15, "ScreenControllerDefault", "ScreenController",
                                           CreateInstanceOf<ScreenControllerDefault>, nullptr);
TypeInfo ScreenControllerSplashVideo::typeInfo(16, "ScreenControllerSplashVideo", "ScreenController",
                                               CreateInstanceOf<ScreenControllerSplashVideo>, nullptr);
TypeInfo WidgetSlider::typeInfo(17, "WidgetSlider", "WidgetMenuItem", CreateInstanceOf<WidgetSlider>,
                                &WidgetSlider::DeclarePorts);
// WidgetLabelTile sits directly under Widget, whereas WidgetLabel (4) and WidgetImage (23) go
// through WidgetRenderable.
TypeInfo WidgetLabelTile::typeInfo(18, "WidgetLabelTile", "Widget", CreateInstanceOf<WidgetLabelTile>,
                                   &WidgetLabelTile::DeclarePorts);
TypeInfo WidgetFlipBookAnim::typeInfo(19, "WidgetFlipBookAnim", "WidgetRenderable",
                                      CreateInstanceOf<WidgetFlipBookAnim>, &WidgetFlipBookAnim::DeclarePorts);
TypeInfo WidgetCheckBox::typeInfo(20, "WidgetCheckBox", "WidgetMenuItem", CreateInstanceOf<WidgetCheckBox>,
                                  &WidgetCheckBox::DeclarePorts);
TypeInfo WidgetTableList::typeInfo(21, "WidgetTableList", "WidgetList", CreateInstanceOf<WidgetTableList>,
                                   &WidgetTableList::DeclarePorts);
TypeInfo WidgetInputDisplay::typeInfo(22, "WidgetInputDisplay", "WidgetGroup", CreateInstanceOf<WidgetInputDisplay>,
                                      &WidgetInputDisplay::DeclarePorts);
TypeInfo WidgetImage::typeInfo(23, "WidgetImage", "WidgetRenderable", CreateInstanceOf<WidgetImage>,
                               &WidgetImage::DeclarePorts);
// This is the only controller here with a setup function, which covers its image list, its timing
// and its done commands.
TypeInfo ScreenControllerSplash::typeInfo(24, "ScreenControllerSplash", "ScreenController",
                                          CreateInstanceOf<ScreenControllerSplash>,
                                          &ScreenControllerSplash::DeclarePorts);
TypeInfo WidgetShapeTriangle::typeInfo(25, "WidgetShapeTriangle", "WidgetShape", CreateInstanceOf<WidgetShapeTriangle>,
                                       nullptr);
TypeInfo WidgetScrollBar::typeInfo(26, "WidgetScrollBar", "WidgetGroup", CreateInstanceOf<WidgetScrollBar>, nullptr);
TypeInfo WidgetProgressBar::typeInfo(27, "WidgetProgressBar", "WidgetGroup", CreateInstanceOf<WidgetProgressBar>,
                                     &WidgetProgressBar::DeclarePorts);
// The abstract rows pass RefuseAbstractInstance instead of CreateInstanceOf, so creating one of
// them by name is refused. Widget still declares the ports that WidgetGroup's table hides or
// keeps.
TypeInfo Widget::typeInfo(28, "Widget", "Object", RefuseAbstractInstance<Widget>, &Widget::DeclarePorts);
// WidgetMenuItem is abstract yet has ports, and its parent is WidgetGroup, so every menu item
// registered here is also a group.
TypeInfo WidgetMenuItem::typeInfo(29, "WidgetMenuItem", "WidgetGroup", RefuseAbstractInstance<WidgetMenuItem>,
                                  &WidgetMenuItem::DeclarePorts);
TypeInfo ScreenController::typeInfo(30, "ScreenController", "Object", RefuseAbstractInstance<ScreenController>,
                                    nullptr);
// Number 31 is not used in this file because engine/font/FontClasses.cpp gives it to Font, and 34
// to FontTrueTypeAsBitmap. A new class here must avoid both numbers.
TypeInfo WidgetRenderable::typeInfo(32, "WidgetRenderable", "Widget", RefuseAbstractInstance<WidgetRenderable>,
                                    nullptr);
// WidgetShape (33) is the abstract parent of the rectangle (11), the ellipse (12) and the triangle
// (25), none of which declares ports.
TypeInfo WidgetShape::typeInfo(33, "WidgetShape", "Widget", RefuseAbstractInstance<WidgetShape>, nullptr);
