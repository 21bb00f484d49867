/*
 * Declares the overlay's interface, the component that implements it, and the positions of its
 * icon. Callers add providers and factories to lists, which are kept apart from the tab
 * controllers built out of them, so the lists outlast a Hide while the tabs do not. Providers are
 * shared, factories are borrowed and controllers are owned. One flag, isWindowed, decides which of
 * two frames and content roots is in use.
 */
#pragma once

#include "devtools/window/Tabs.h"

class Canvas;
class LayoutGroup;

namespace Pellimore::DebugWindow::UI {

/// Where the small button that opens the window sits. There is no middle centre.
enum class IconAlignment {
    // The values serve as indexes into a table in DebugOverlay.cpp, from 0 here to 7 for
    // LowerRight. A value added or moved here needs the same change there.
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

class IDebugOverlay {
public:
    virtual ~IDebugOverlay() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetIconAlignment(IconAlignment alignment) = 0;
    virtual void AddObjectInstanceAsTab(Ref<Object> instance, const TypeInfo* typeMask, const std::string& title) = 0;
    virtual void RemoveObjectInstanceTab(Ref<Object> instance) = 0;
    virtual void AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) = 0;
    virtual void RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) = 0;
    virtual void AddViewFactory(const IOverlayMemberViewFactory* factory) = 0;
    virtual Ref<Canvas> GetRootDebugCanvas() = 0;
    virtual void DestroyDebugOverlay() = 0;
};

/// The developers' window over the game: tabs over a content area, full-screen or as a window that can be dragged
/// and resized, with a badge that counts the errors logged meanwhile. A debug service must be installed first.
class DebugOverlay : public SceneComponent, public IDebugOverlay {
public:
    static constexpr const char* TemplatePath = "Pellimore/DebugWindowView";
    // The badge stops showing the exact number once the count reaches this value;
    // NotificationCount still returns the full count.
    static constexpr int MaxShownCount = 99;

    static void Describe(TypeBuilder<DebugOverlay>& type);
    /// From its template, kept across scenes.
    static Ref<DebugOverlay> Create(int canvasSortingOrder);

    void Show() override;
    void Hide() override;
    void SetIsWindowed(bool windowed);
    bool IsWindowed() const { return isWindowed; }
    void SetIconAlignment(IconAlignment alignment) override;
    void AddObjectInstanceAsTab(Ref<Object> instance, const TypeInfo* typeMask, const std::string& title) override;
    void RemoveObjectInstanceTab(Ref<Object> instance) override;
    void AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) override;
    void RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) override;
    // Borrows the factory: it must outlive the overlay's use of it, and there is no call to take
    // it out again. Null is not allowed, since UpdateTabView calls Accepts on each entry.
    void AddViewFactory(const IOverlayMemberViewFactory* factory) override { viewFactories.push_back(factory); }
    Ref<Canvas> GetRootDebugCanvas() override { return rootCanvas; }
    void DestroyDebugOverlay() override;

    int NotificationCount() const { return notificationCount; }
    // Zero before the first build and after Hide, whatever the number of providers.
    std::size_t TabCount() const { return tabViewControllers.size(); }

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void OnLogReceived(const LogMessage& message);
    void ClearNotifications();
    void UpdateTabView();
    void RemoveAllTabs();
    void ClearActiveContent();
    void SelectTab(TabViewController& tab);
    Ref<TabButton> MakeTabButton(const std::string& title);
    void ShowFrames();
    // Read at the moment a tab opens, so isWindowed must be set before SelectTab runs.
    Ref<Transform> ActiveContent() const { return isWindowed ? compactViewRoot : viewRoot; }

    AssetRef<ObjectTemplate> tabButtonTemplate;
    // Held as plain data assets because the factory interfaces are not asset types; OnStarted
    // casts each one and logs those that do not fit.
    std::vector<AssetRef<DataAsset>> defaultViewFactories;
    std::vector<AssetRef<DataAsset>> defaultCustomViewFactories;
    Ref<Canvas> rootCanvas;
    Ref<Label> notificationCountLabel;
    Ref<SceneObject> notificationRoot;
    Ref<SceneObject> overlayRoot;
    Ref<SceneObject> compactOverlayRoot;
    Ref<Transform> tabContent;
    Ref<Transform> tabSlot;         ///< Where the tabs sit when full-screen.
    Ref<Transform> compactTabSlot;  ///< And when windowed.
    Ref<Transform> viewRoot;
    Ref<Transform> compactViewRoot;
    Ref<LayoutGroup> consoleButtonLayoutGroup;

    // Made with the overlay but kept apart from dataProviders until OnStarted appends them in this
    // order.
    std::vector<std::shared_ptr<IDataProvider>> defaultDataProviders{std::make_shared<AppDetailsMemberProvider>(),
                                                                     std::make_shared<SceneDebugMemberProvider>(),
                                                                     std::make_shared<StaticDebugMemberProvider>()};
    int notificationCount = 0;
    std::vector<const IOverlayMemberViewFactory*> viewFactories;
    std::vector<std::shared_ptr<IDataProvider>> dataProviders;
    // Points into the assets held by defaultCustomViewFactories, which keeps its references for as
    // long as the overlay exists.
    std::vector<const IOverlayCustomViewFactory*> customViewFactories;
    // Owned one by one, so a controller keeps its address when the vector grows and click
    // listeners can point to it.
    std::vector<std::unique_ptr<TabViewController>> tabViewControllers;
    bool isWindowed = false;
};

}  // namespace Pellimore::DebugWindow::UI
