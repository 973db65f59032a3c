// The engine's reflected classes, registered here in one list so that their registration numbers
// (TypeInfo::m_id, 0 to 34) follow this order: static objects of one source file are constructed in
// the order they are defined. Object::typeInfo is defined here too, so every program that uses
// objects links this file and registers every class.
//
// Each row: class, parent class name, create function (abstract classes refuse), setup function
// (the class's port table, or none).

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/font/Font.h"
#include "engine/font/FontTrueTypeAsBitmap.h"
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

// Position 0. Object's parent, EventReceiver, has no row in this list, and Object declares no port
// table.
TypeInfo Object::typeInfo(                      "Object",                       "EventReceiver",           CreateInstanceOf<Object>,                       nullptr);
// WidgetGroup names Widget as its parent although Widget's row comes far below: parents are given
// as names, so a row may come before its parent's.
TypeInfo WidgetGroup::typeInfo(                 "WidgetGroup",                  "Widget",                  CreateInstanceOf<WidgetGroup>,                  &WidgetGroup::DeclarePorts);
// WidgetList's chain up is WidgetMenuItem, WidgetGroup, Widget, Object, EventReceiver;
// WidgetTableList below adds one more level beneath it.
TypeInfo WidgetList::typeInfo(                  "WidgetList",                   "WidgetMenuItem",          CreateInstanceOf<WidgetList>,                   &WidgetList::DeclarePorts);
// Screen derives straight from Object, not from Widget.
TypeInfo Screen::typeInfo(                      "Screen",                       "Object",                  CreateInstanceOf<Screen>,                       &Screen::DeclarePorts);
// WidgetLabel is the parent of WidgetTypewriterLabel, whose row comes later.
TypeInfo WidgetLabel::typeInfo(                 "WidgetLabel",                  "WidgetRenderable",        CreateInstanceOf<WidgetLabel>,                  &WidgetLabel::DeclarePorts);
TypeInfo WidgetButton::typeInfo(                "WidgetButton",                 "WidgetMenuItem",          CreateInstanceOf<WidgetButton>,                 &WidgetButton::DeclarePorts);
TypeInfo WidgetComboBox::typeInfo(              "WidgetComboBox",               "WidgetMenuItem",          CreateInstanceOf<WidgetComboBox>,               &WidgetComboBox::DeclarePorts);
// WidgetTableRow declares no port table of its own.
TypeInfo WidgetTableRow::typeInfo(              "WidgetTableRow",               "WidgetMenuItem",          CreateInstanceOf<WidgetTableRow>,               nullptr);
// Every concrete controller sits under ScreenController, except ScreenControllerLobby, which sits
// under ScreenControllerDefault.
TypeInfo ScreenControllerPressToStart::typeInfo("ScreenControllerPressToStart", "ScreenController",        CreateInstanceOf<ScreenControllerPressToStart>, nullptr);
// WidgetTable is a WidgetGroup, while WidgetTableList comes through WidgetList, so the two table
// classes share no parent below WidgetGroup.
TypeInfo WidgetTable::typeInfo(                 "WidgetTable",                  "WidgetGroup",             CreateInstanceOf<WidgetTable>,                  &WidgetTable::DeclarePorts);
TypeInfo WidgetImageTile::typeInfo(             "WidgetImageTile",              "WidgetRenderable",        CreateInstanceOf<WidgetImageTile>,              &WidgetImageTile::DeclarePorts);
// The three concrete shapes (rectangle, ellipse, triangle) give no port table, and neither does
// their parent WidgetShape.
TypeInfo WidgetShapeRectangle::typeInfo(        "WidgetShapeRectangle",         "WidgetShape",             CreateInstanceOf<WidgetShapeRectangle>,         nullptr);
TypeInfo WidgetShapeEllipse::typeInfo(          "WidgetShapeEllipse",           "WidgetShape",             CreateInstanceOf<WidgetShapeEllipse>,           nullptr);
TypeInfo WidgetTypewriterLabel::typeInfo(       "WidgetTypewriterLabel",        "WidgetLabel",             CreateInstanceOf<WidgetTypewriterLabel>,        &WidgetTypewriterLabel::DeclarePorts);
// ScreenControllerLobby's row comes before that of its parent, ScreenControllerDefault.
TypeInfo ScreenControllerLobby::typeInfo(       "ScreenControllerLobby",        "ScreenControllerDefault", CreateInstanceOf<ScreenControllerLobby>,        nullptr);
TypeInfo ScreenControllerDefault::typeInfo(     "ScreenControllerDefault",      "ScreenController",        CreateInstanceOf<ScreenControllerDefault>,      nullptr);
TypeInfo ScreenControllerSplashVideo::typeInfo( "ScreenControllerSplashVideo",  "ScreenController",        CreateInstanceOf<ScreenControllerSplashVideo>,  nullptr);
// Like WidgetButton, WidgetComboBox and WidgetCheckBox, WidgetSlider is a WidgetMenuItem with its
// own port table.
TypeInfo WidgetSlider::typeInfo(                "WidgetSlider",                 "WidgetMenuItem",          CreateInstanceOf<WidgetSlider>,                 &WidgetSlider::DeclarePorts);
// WidgetLabelTile derives from Widget directly, not from WidgetRenderable as WidgetImageTile does.
TypeInfo WidgetLabelTile::typeInfo(             "WidgetLabelTile",              "Widget",                  CreateInstanceOf<WidgetLabelTile>,              &WidgetLabelTile::DeclarePorts);
TypeInfo WidgetFlipBookAnim::typeInfo(          "WidgetFlipBookAnim",           "WidgetRenderable",        CreateInstanceOf<WidgetFlipBookAnim>,           &WidgetFlipBookAnim::DeclarePorts);
TypeInfo WidgetCheckBox::typeInfo(              "WidgetCheckBox",               "WidgetMenuItem",          CreateInstanceOf<WidgetCheckBox>,               &WidgetCheckBox::DeclarePorts);
// Position 21. The longest chain here: WidgetTableList, WidgetList, WidgetMenuItem, WidgetGroup,
// Widget, Object, EventReceiver.
TypeInfo WidgetTableList::typeInfo(             "WidgetTableList",              "WidgetList",              CreateInstanceOf<WidgetTableList>,              &WidgetTableList::DeclarePorts);
TypeInfo WidgetInputDisplay::typeInfo(          "WidgetInputDisplay",           "WidgetGroup",             CreateInstanceOf<WidgetInputDisplay>,           &WidgetInputDisplay::DeclarePorts);
TypeInfo WidgetImage::typeInfo(                 "WidgetImage",                  "WidgetRenderable",        CreateInstanceOf<WidgetImage>,                  &WidgetImage::DeclarePorts);
// ScreenControllerSplash is the only controller row with a port table.
TypeInfo ScreenControllerSplash::typeInfo(      "ScreenControllerSplash",       "ScreenController",        CreateInstanceOf<ScreenControllerSplash>,       &ScreenControllerSplash::DeclarePorts);
TypeInfo WidgetShapeTriangle::typeInfo(         "WidgetShapeTriangle",          "WidgetShape",             CreateInstanceOf<WidgetShapeTriangle>,          nullptr);
// WidgetScrollBar has no port table, unlike WidgetTable, WidgetInputDisplay and WidgetProgressBar,
// which also derive from WidgetGroup.
TypeInfo WidgetScrollBar::typeInfo(             "WidgetScrollBar",              "WidgetGroup",             CreateInstanceOf<WidgetScrollBar>,              nullptr);
TypeInfo WidgetProgressBar::typeInfo(           "WidgetProgressBar",            "WidgetGroup",             CreateInstanceOf<WidgetProgressBar>,            &WidgetProgressBar::DeclarePorts);
// Positions 28 to 33 are the six abstract rows, each with RefuseAbstractInstance in the create
// slot; Widget and WidgetMenuItem still name a port table.
TypeInfo Widget::typeInfo(                      "Widget",                       "Object",                  RefuseAbstractInstance<Widget>,                 &Widget::DeclarePorts);
// WidgetMenuItem is the parent of six rows: WidgetList, WidgetButton, WidgetComboBox,
// WidgetTableRow, WidgetSlider and WidgetCheckBox.
TypeInfo WidgetMenuItem::typeInfo(              "WidgetMenuItem",               "WidgetGroup",             RefuseAbstractInstance<WidgetMenuItem>,         &WidgetMenuItem::DeclarePorts);
// ScreenController has no port table; of its descendants, only ScreenControllerSplash declares
// one.
TypeInfo ScreenController::typeInfo(            "ScreenController",             "Object",                  RefuseAbstractInstance<ScreenController>,       nullptr);
// Font's only concrete subclass in this list is FontTrueTypeAsBitmap, the last row.
TypeInfo Font::typeInfo(                        "Font",                         "Object",                  RefuseAbstractInstance<Font>,                   &Font::DeclarePorts);
// WidgetRenderable is the parent of WidgetLabel, WidgetImageTile, WidgetFlipBookAnim and
// WidgetImage.
TypeInfo WidgetRenderable::typeInfo(            "WidgetRenderable",             "Widget",                  RefuseAbstractInstance<WidgetRenderable>,       nullptr);
TypeInfo WidgetShape::typeInfo(                 "WidgetShape",                  "Widget",                  RefuseAbstractInstance<WidgetShape>,            nullptr);
// The last row, at position 34 counting from 0; a row added after it takes position 35 and moves
// none of the earlier ones.
TypeInfo FontTrueTypeAsBitmap::typeInfo(        "FontTrueTypeAsBitmap",         "Font",                    CreateInstanceOf<FontTrueTypeAsBitmap>,         nullptr);
