/*
 * Defines what a tab is made of: a button, a factory that knows how to make a page, and a
 * controller that ties them together while the page is open. The overlay talks to controllers
 * through their base class, so custom pages and member pages open and close the same way.
 * Factories are reached by reference and hold no state about open pages, which lets one factory
 * serve several tabs.
 */
#pragma once

#include "devtools/members/DataProviders.h"
#include "devtools/widgets/MemberWidgets.h"

class Button;
class Label;

namespace Pellimore::DebugWindow::UI {

class TabButton : public SceneComponent {
public:
    static void Describe(TypeBuilder<TabButton>& type);

    Event<>& OnClick();
    bool Interactable() const;
    void SetInteractable(bool isOn);
    void Setup(const std::string& title);

private:
    Ref<Label> titleUi;
    Ref<Button> button;
};

/// The rectangle that takes a page's widgets.
class IContentView {
public:
    virtual ~IContentView() = default;
    virtual Ref<Transform> ContentTransform() const = 0;
};

// Must sit on the root object of a page template, where MemberViewFactory looks for it; its
// rectangle then becomes the parent of the widgets.
class ScrollViewList : public SceneComponent, public IContentView {
public:
    static void Describe(TypeBuilder<ScrollViewList>& type);
    Ref<Transform> ContentTransform() const override { return contentTransform; }

private:
    Ref<Transform> contentTransform;
};

/// A tab that shows a view of its own making.
class IOverlayCustomViewFactory {
public:
    virtual ~IOverlayCustomViewFactory() = default;
    virtual std::string Title() const = 0;
    // The view must go under the given parent, since closing the tab works by destroying that
    // parent's children.
    virtual void CreateCustomView(Ref<Transform> parent) const = 0;
};

/// A tab that shows the member groups of a provider.
class IOverlayMemberViewFactory {
public:
    virtual ~IOverlayMemberViewFactory() = default;
    virtual const std::type_info& DataProviderType() const = 0;
    virtual bool Accepts(const IDataProvider& provider) const = 0;
    // On success, view receives the rectangle for the widgets, not the root of the new page. On
    // false it must not be used.
    virtual bool TryCreateView(Ref<Transform> parent, Ref<Transform>& view) const = 0;
    virtual const IMemberUIFactory& UIFactory() const = 0;
};

class ConsoleViewFactory : public DataAsset, public IOverlayCustomViewFactory {
public:
    static void Describe(TypeBuilder<ConsoleViewFactory>& type);

    std::string Title() const override { return "Console"; }
    // The new object is not returned or stored; it is found again as a child of the parent when
    // the tab closes.
    void CreateCustomView(Ref<Transform> parent) const override { Instantiate(consoleUiTemplate, parent); }
    void DestroyView(Ref<Transform> /*parent*/) const {}

private:
    AssetRef<ObjectTemplate> consoleUiTemplate;
};

class MemberViewFactory : public DataAsset, public IOverlayMemberViewFactory {
public:
    static void Describe(TypeBuilder<MemberViewFactory>& type);

    const std::type_info& DataProviderType() const override { return typeid(IMemberCollectionProvider); }
    /// Member collections.
    bool Accepts(const IDataProvider& provider) const override;
    bool TryCreateView(Ref<Transform> parent, Ref<Transform>& view) const override;
    const IMemberUIFactory& UIFactory() const override;

private:
    // Has to implement IMemberUIFactory, which is checked when UIFactory is called and not when
    // the asset is set.
    AssetRef<DataAsset> uiFactory;
    AssetRef<ObjectTemplate> viewTemplate;
};

/// A tab: its button, and its view while it is open.
class TabViewController {
public:
    explicit TabViewController(Ref<TabButton> button) : TabButton(button) {}
    // Leaves the button and page in the scene, so DestroyView and DestroyTabButton have to be
    // called before a controller is dropped.
    virtual ~TabViewController() = default;

    void CreateView(Ref<Transform> parent);
    void DestroyView();
    void DestroyTabButton();

    Ref<UI::TabButton> TabButton;
    // Set and cleared by CreateView and DestroyView; the overlay reads it to find the open tab.
    bool IsActive = false;
    // Null while the tab is closed, which makes a second DestroyView harmless to the content root.
    Ref<Transform> Parent;

protected:
    // Called by CreateView with Parent already set.
    virtual void OnCreateView() = 0;
};

class CustomTabViewController : public TabViewController {
public:
    CustomTabViewController(const IOverlayCustomViewFactory& factory, Ref<UI::TabButton> button)
        : TabViewController(button), viewFactory(factory) {}

protected:
    void OnCreateView() override { viewFactory.CreateCustomView(Parent); }

private:
    // A reference, so the factory must outlive the controller.
    const IOverlayCustomViewFactory& viewFactory;
};

class MemberTabViewController : public TabViewController {
public:
    MemberTabViewController(std::shared_ptr<IMemberCollectionProvider> provider,
                            const IOverlayMemberViewFactory& factory, Ref<UI::TabButton> button)
        : TabViewController(button), viewFactory(factory), dataProvider(std::move(provider)) {}

protected:
    void OnCreateView() override;

private:
    const IOverlayMemberViewFactory& viewFactory;
    // Shared ownership keeps the provider alive while its tab exists, even after the overlay has
    // removed it from its list.
    std::shared_ptr<IMemberCollectionProvider> dataProvider;
};

}  // namespace Pellimore::DebugWindow::UI
