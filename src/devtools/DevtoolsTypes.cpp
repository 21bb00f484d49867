/*
 * Hands the classes of the developer tools to the type registry in one pass: validator and clock,
 * icons, window parts, then the widgets for members. The call keeps nothing itself; all it does is
 * add to the registry it is given.
 */
#include "devtools/DevtoolsTypes.h"

#include "devtools/icons/AppIcons.h"
#include "devtools/members/DebugTimeScaleUtility.h"
#include "devtools/validation/RuntimeSceneValidator.h"
#include "devtools/widgets/MemberWidgets.h"
#include "devtools/window/ConsoleUI.h"
#include "devtools/window/DebugOverlay.h"
#include "devtools/window/WindowComponents.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterDevtoolsTypes(TypeRegistry& types) {
    using namespace Pellimore::DebugWindow::UI;
    using namespace Pellimore::DebugWindow::UI::InputFields;
    types.Add<DebugTimeScaleUtility, Pellimore::AssetValidation::RuntimeSceneValidator>();
    // This catalog is the data asset; the struct of the same name in the nested iOS namespace has
    // just static calls and is not registered.
    types.Add<Pellimore::AppIcons::AppIconCatalog, Pellimore::AppIcons::AlternateIconsDemo>();
    types.Add<DebugOverlay, TabButton, ScrollViewList, ConsoleViewFactory, MemberViewFactory>();
    types.Add<ConsoleUI, LogMessageUI, CanvasDragger, CanvasResizer>();
    // The menu's widget of the same name holds the plain one.
    types.Add("DebugWindow.SafeAreaBoundsSetter", TypeOf<SafeAreaBoundsSetter>());
    types.Add<FieldUiFactory, MemberUIComponentFactory, InputFieldContainer, DebugWindowLabel, DebugWindowField>();
    types.Add<DebugWindowListField, ListItemField, DebugWindowMethod>();
    types.Add<TextField, ToggleField, SliderField, ColorField>();
}
