/*
 * Runs the developers' window: it keeps lists of data providers and view factories, turns them
 * into tabs, and opens one tab at a time in the content root of the current frame. OnStarted fills
 * the lists and subscribes to the log. Show picks the frame and rebuilds the tabs through
 * UpdateTabView, and SelectTab swaps the open page. A change to the lists reaches the screen at
 * the next rebuild, not at once. Hide discards the tabs and resets the error count that
 * OnLogReceived raises.
 */
#include "devtools/window/DebugOverlay.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Pellimore::DebugWindow::UI {
namespace {

// Indexed by the value of IconAlignment, so both must keep the same order. MiddleRight is 4 and
// finds Alignment::Right, the fifth entry; the centre is absent from both.
constexpr std::array IconAlignments{Alignment::TopLeft, Alignment::Top,        Alignment::TopRight,
                                    Alignment::Left,    Alignment::Right,      Alignment::BottomLeft,
                                    Alignment::Bottom,  Alignment::BottomRight};

}  // namespace

// Nothing in this class assigns the references registered here. They must be set before OnStarted,
// which already uses notificationRoot through ClearNotifications.
void DebugOverlay::Describe(TypeBuilder<DebugOverlay>& type) {
    type.Field("tabButtonTemplate", &DebugOverlay::tabButtonTemplate);
    type.Field("defaultViewFactories", &DebugOverlay::defaultViewFactories);
    type.Field("defaultCustomViewFactories", &DebugOverlay::defaultCustomViewFactories);
    type.Field("rootCanvas", &DebugOverlay::rootCanvas);
    type.Field("notificationCountLabel", &DebugOverlay::notificationCountLabel);
    type.Field("notificationRoot", &DebugOverlay::notificationRoot);
    type.Field("overlayRoot", &DebugOverlay::overlayRoot);
    type.Field("compactOverlayRoot", &DebugOverlay::compactOverlayRoot);
    type.Field("tabContent", &DebugOverlay::tabContent);
    type.Field("tabSlot", &DebugOverlay::tabSlot);
    type.Field("compactTabSlot", &DebugOverlay::compactTabSlot);
    type.Field("viewRoot", &DebugOverlay::viewRoot);
    type.Field("compactViewRoot", &DebugOverlay::compactViewRoot);
    type.Field("consoleButtonLayoutGroup", &DebugOverlay::consoleButtonLayoutGroup);
    type.Property("notificationCount", &DebugOverlay::notificationCount);
    type.Property("IsWindowed", &DebugOverlay::isWindowed);
    type.Operation("Show", &DebugOverlay::Show);
    type.Operation("Hide", &DebugOverlay::Hide);
    type.Operation("SetIsWindowed", &DebugOverlay::SetIsWindowed);
    type.Operation("SetIconAlignment", &DebugOverlay::SetIconAlignment);
    type.Operation("DestroyDebugOverlay", &DebugOverlay::DestroyDebugOverlay).With(ShowInDebugWindowAttribute());
}

Ref<DebugOverlay> DebugOverlay::Create(int canvasSortingOrder) {
    const Ref<DebugOverlay> overlay = Instantiate<DebugOverlay>(RequireAsset<ObjectTemplate>(TemplatePath));
    overlay->rootCanvas->SetSortingOrder(canvasSortingOrder);
    overlay->GetObject().KeepAcrossLoads();
    return overlay;
}

// Assets that lack the needed interface are logged and skipped, so one wrong entry does not stop
// the rest. Providers and factories added before this runs stay ahead of the defaults, since
// everything is appended.
void DebugOverlay::OnStarted() {
    ClearNotifications();
    for (const AssetRef<DataAsset>& entry : defaultCustomViewFactories) {
        if (const auto* factory = dynamic_cast<const IOverlayCustomViewFactory*>(entry.Get())) {
            customViewFactories.push_back(factory);
        } else {
            Log::Error("{} does not implement {}", entry->AssetName(),
                       "Pellimore::DebugWindow::UI::IOverlayCustomViewFactory");
        }
    }
    for (const AssetRef<DataAsset>& entry : defaultViewFactories) {
        if (const auto* factory = dynamic_cast<const IOverlayMemberViewFactory*>(entry.Get())) {
            AddViewFactory(factory);
        } else {
            Log::Error("{} does not implement {}", entry->AssetName(),
                       "Pellimore::DebugWindow::UI::IOverlayMemberViewFactory");
        }
    }
    for (const auto& provider : defaultDataProviders) AddViewForDataProvider(provider);
    DebugServiceContainer::Instance()->LogHistory().LogReceived().AddListener({this, &DebugOverlay::OnLogReceived});
}

void DebugOverlay::OnDestroyed() {
    // The service may be gone before the overlay at shutdown; without this test, Instance would be
    // called on a container that is not initialized.
    if (!DebugServiceContainer::IsInitialized()) return;
    DebugServiceContainer::Instance()->LogHistory().LogReceived().RemoveListener({this, &DebugOverlay::OnLogReceived});
}

void DebugOverlay::Show() {
    // Has to come before UpdateTabView drops the controllers, but RemoveAllTabs repeats it; a
    // second call finds no active tab and does nothing.
    ClearActiveContent();
    ShowFrames();
    UpdateTabView();
}

void DebugOverlay::Hide() {
    // The tabs are destroyed, not hidden, so the open tab is not remembered: the next Show builds
    // them again and opens the first.
    RemoveAllTabs();
    ClearNotifications();
    overlayRoot->SetActive(false);
    compactOverlayRoot->SetActive(false);
}

void DebugOverlay::ShowFrames() {
    overlayRoot->SetActive(!isWindowed);
    compactOverlayRoot->SetActive(isWindowed);
    // There is one row of tabs, which moves between the two frames, so the buttons and their
    // listeners survive a change of mode.
    tabContent->SetParent(isWindowed ? compactTabSlot : tabSlot, Keep::LocalPose);
}

void DebugOverlay::SetIsWindowed(bool windowed) {
    isWindowed = windowed;
    // While the component is inactive only the flag changes; the next Show reads it in ShowFrames.
    if (!IsActiveAndEnabled()) return;
    ShowFrames();
    if (tabViewControllers.empty()) return UpdateTabView();
    // The open page lies under the old frame's root and has to be built again under the new one.
    // SelectTab can clear the old page because the controller still holds its former parent. With
    // no open tab, the first is taken.
    const auto active = std::ranges::find_if(tabViewControllers, [](const auto& tab) { return tab->IsActive; });
    TabViewController& reopened = active != tabViewControllers.end() ? **active : *tabViewControllers.front();
    SelectTab(reopened);
}

void DebugOverlay::SetIconAlignment(IconAlignment alignment) {
    const auto index = static_cast<std::size_t>(alignment);
    // The cast to an unsigned type turns a negative value into a huge one, so this single test
    // catches values below the range as well as above it.
    if (index >= IconAlignments.size()) throw std::out_of_range("There is no such icon alignment");
    consoleButtonLayoutGroup->SetChildAlignment(IconAlignments[index]);
}

void DebugOverlay::AddObjectInstanceAsTab(Ref<Object> instance, const TypeInfo* typeMask, const std::string& title) {
    AddViewForDataProvider(std::make_shared<InstanceDataProvider>(instance, typeMask, title));
}

void DebugOverlay::RemoveObjectInstanceTab(Ref<Object> instance) {
    // Providers of other kinds fail the cast and are passed over. Just the first match goes, so an
    // instance added twice needs two calls, and an unknown instance changes nothing.
    const auto found = std::ranges::find_if(dataProviders, [&](const auto& provider) {
        const auto* shown = dynamic_cast<const InstanceDataProvider*>(provider.get());
        return shown && shown->Instance() == instance;
    });
    if (found != dataProviders.end()) dataProviders.erase(found);
}

void DebugOverlay::AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) {
    // The provider must not be null, because UpdateTabView dereferences each entry.
    dataProviders.push_back(std::move(provider));
}

void DebugOverlay::RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) {
    // Compares pointers, not contents: the caller has to pass the same shared provider that it
    // added.
    const auto found = std::ranges::find(dataProviders, provider);
    if (found != dataProviders.end()) dataProviders.erase(found);
}

void DebugOverlay::DestroyDebugOverlay() { Destroy(GetObject()); }

void DebugOverlay::OnLogReceived(const LogMessage& message) {
    // Infos and warnings do not touch the badge.
    if (!message.IsErrorType()) return;
    ++notificationCount;
    notificationRoot->SetActive(true);
    // The true count keeps rising while the text stops: 98 is shown as 98, but 99 and 150 both as
    // +99.
    notificationCountLabel->SetText(notificationCount >= MaxShownCount ? "+99" : std::to_string(notificationCount));
}

void DebugOverlay::ClearNotifications() {
    notificationCount = 0;
    notificationRoot->SetActive(false);
}

void DebugOverlay::ClearActiveContent() {
    for (const auto& tab : tabViewControllers) {
        if (tab->IsActive) tab->DestroyView();
    }
}

void DebugOverlay::RemoveAllTabs() {
    // The views must go first, since DestroyView still uses the tab's button and clearing the
    // vector ends the controllers. A controller's destructor removes nothing from the scene by
    // itself.
    ClearActiveContent();
    for (const auto& tab : tabViewControllers) tab->DestroyTabButton();
    tabViewControllers.clear();
}

Ref<TabButton> DebugOverlay::MakeTabButton(const std::string& title) {
    const Ref<TabButton> button = Instantiate<TabButton>(tabButtonTemplate, tabContent);
    button->Setup(title);
    return button;
}

void DebugOverlay::UpdateTabView() {
    // Starts from nothing, so repeated calls do not add duplicate tabs; an inactive overlay is
    // left with none.
    RemoveAllTabs();
    if (!IsActiveAndEnabled()) return;
    // Custom tabs come before provider tabs. With one custom factory and three accepted providers
    // there are four tabs, and the custom one is at the front.
    for (const IOverlayCustomViewFactory* factory : customViewFactories) {
        tabViewControllers.push_back(
            std::make_unique<CustomTabViewController>(*factory, MakeTabButton(factory->Title())));
    }
    for (const auto& provider : dataProviders) {
        // The first factory that accepts the provider wins, so the order in which factories were
        // added decides between rivals.
        const auto factory =
            std::ranges::find_if(viewFactories, [&](const auto* each) { return each->Accepts(*provider); });
        // The controller needs the member interface, so a provider without it gets no tab even if
        // a factory accepted it. The shared cast keeps joint ownership with the list.
        auto members = std::dynamic_pointer_cast<IMemberCollectionProvider>(provider);
        const IDataProvider& shown = *provider;
        if (!members) {
            Log::Error("Cannot create view for {}, currently only {} providers are supported.",
                       ShortTypeName(typeid(shown)), "Pellimore::DebugWindow::IMemberCollectionProvider");
        } else if (factory != viewFactories.end()) {
            tabViewControllers.push_back(
                std::make_unique<MemberTabViewController>(members, **factory, MakeTabButton(provider->Title())));
        } else {
            Log::Error("No view provider matching data provider {}", provider->Title());
        }
    }
    for (const auto& tab : tabViewControllers) {
        // The listener holds a bare pointer to the controller. It stays good because the vector
        // owns controllers through unique_ptr, and RemoveAllTabs drops the listeners before it
        // destroys them.
        tab->TabButton->OnClick().AddListener({this, [this, tab = tab.get()] { SelectTab(*tab); }});
    }
    if (tabViewControllers.empty()) return Log::Warning("No tabs to show!");
    SelectTab(*tabViewControllers.front());
}

void DebugOverlay::SelectTab(TabViewController& tab) {
    // Clearing first keeps at most one tab active. Both frames' roots are covered, as each
    // controller knows the parent it was opened under.
    ClearActiveContent();
    tab.CreateView(ActiveContent());
}

}  // namespace Pellimore::DebugWindow::UI
