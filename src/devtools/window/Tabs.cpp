/*
 * Builds and clears the pages behind the overlay's tabs. A TabViewController remembers its parent,
 * lets its subclass fill it and disables its button while open; closing empties that parent again.
 * For member tabs, a view factory makes the scrolling page and supplies the widget factory, and
 * the controller then adds a title and widgets for each group.
 */
#include "devtools/window/Tabs.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace Pellimore::DebugWindow::UI {

void TabButton::Describe(TypeBuilder<TabButton>& type) {
    type.Field("titleUi", &TabButton::titleUi);
    type.Field("button", &TabButton::button);
}

Event<>& TabButton::OnClick() { return button->onClick; }
bool TabButton::Interactable() const { return button->IsInteractable(); }
void TabButton::SetInteractable(bool isOn) { button->SetInteractable(isOn); }
void TabButton::Setup(const std::string& title) { titleUi->SetText(title); }

void ScrollViewList::Describe(TypeBuilder<ScrollViewList>& type) {
    type.Field("contentTransform", &ScrollViewList::contentTransform);
}

void ConsoleViewFactory::Describe(TypeBuilder<ConsoleViewFactory>& type) {
    type.Base<DataAsset>();
    type.Field("consoleUiTemplate", &ConsoleViewFactory::consoleUiTemplate);
}

void MemberViewFactory::Describe(TypeBuilder<MemberViewFactory>& type) {
    type.Base<DataAsset>();
    type.Field("uiFactory", &MemberViewFactory::uiFactory);
    type.Field("viewTemplate", &MemberViewFactory::viewTemplate);
}

bool MemberViewFactory::Accepts(const IDataProvider& provider) const {
    // Asks for the run-time type, so a class derived from the interface is accepted however the
    // caller refers to it.
    return dynamic_cast<const IMemberCollectionProvider*>(&provider) != nullptr;
}

bool MemberViewFactory::TryCreateView(Ref<Transform> parent, Ref<Transform>& view) const {
    const Ref<SceneObject> page = Instantiate(viewTemplate, parent);
    const auto list = page->GetComponent<ScrollViewList>();
    if (!list) {
        // A template without a ScrollViewList has nowhere to put widgets. The page is removed
        // again so that no stray child stays under the parent, and view is left untouched.
        DestroyImmediately(page);
        return false;
    }
    view = list->ContentTransform();
    return true;
}

const IMemberUIFactory& MemberViewFactory::UIFactory() const {
    // The cast is to a reference, so an asset of the wrong kind throws std::bad_cast here instead
    // of yielding null.
    return dynamic_cast<const IMemberUIFactory&>(*uiFactory);
}

void TabViewController::CreateView(Ref<Transform> parent) {
    // Set before OnCreateView, because the subclasses read Parent there. The tab becomes active
    // even if the page could not be made, so DestroyView will still clean up.
    Parent = parent;
    OnCreateView();
    IsActive = true;
    TabButton->SetInteractable(false);
}

void TabViewController::DestroyView() {
    if (TabButton) TabButton->SetInteractable(true);
    IsActive = false;
    if (Parent) {
        // Counts down because each child leaves the list at once: with three children, removing 0
        // first would move the second to 0 and an upward loop would skip it. Everything under the
        // parent goes, not just what this tab made.
        for (int child = Parent->ChildCount() - 1; child >= 0; --child) {
            DestroyImmediately(Parent->Children().At(child).GetObject());
        }
    }
    Parent = nullptr;
}

void TabViewController::DestroyTabButton() {
    if (!TabButton) return;
    TabButton->OnClick().RemoveAllListeners();
    DestroyImmediately(TabButton->GetObject());
}

void MemberTabViewController::OnCreateView() {
    Ref<Transform> page;
    if (!viewFactory.TryCreateView(Parent, page)) {
        return Log::Error("Could not spawn view for {}", ShortTypeName(typeid(viewFactory)));
    }
    const IMemberUIFactory& widgets = viewFactory.UIFactory();
    MemberGroups groups;
    if (!dataProvider->TryGetMembers(groups)) {
        return widgets.CreateLabel(page, "Could not create view, debug utility may still be parsing attributes.");
    }
    // Widgets follow the provider's order. Two groups with three members and one member give a
    // title, three widgets, a title and one widget.
    for (const auto& group : groups) {
        widgets.CreateLabel(page, group->Title());
        for (const auto& member : group->MemberInstances()) widgets.CreateDebugUIComponent(page, member);
    }
}

}  // namespace Pellimore::DebugWindow::UI
