/*
 * Hands the interface's component types to the registry it is given, grouped as canvas parts,
 * graphics, controls and layouts.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRaycaster.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/SafeAreaFitter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputBox.h"
#include "engine/ui/controls/PressEffect.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/DissolveEffect.h"
#include "engine/ui/graphics/FillMarker.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"

void RegisterUiTypes(TypeRegistry& types) {
    // The types are template arguments, which is why their headers are included above. UiElement
    // is not in the list: Canvas and CanvasGroup name it as their base in Describe.
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasRaycaster, CanvasGroup, RectMask, SafeAreaFitter>();
    // RichLabel and TouchArea have no include named after them; they come in through the other
    // headers.
    types.Add<Image, RawImage, Label, RichLabel, TouchArea, DissolveEffect, FillMarker>();
    types.Add<Button, Toggle, Slider, InputBox, ScrollView, PressEffect>();
    types.Add<RowLayout, ColumnLayout, GridLayout, LayoutItem, SizeFitter>();
}
