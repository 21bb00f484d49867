#pragma once

/// Starts a journey with a passenger aboard. A scene that has one binds it under this type.
class IHumanInteractionTutorial {
public:
    virtual ~IHumanInteractionTutorial() = default;

    virtual void SetFirstHumanInCart() = 0;
};
