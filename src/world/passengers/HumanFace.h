#pragma once

#include "engine/render/Renderer.h"
#include "trains/face/EyeBlinks.h"

// A passenger's face is one cell of a picture of four by four: open eyes in its upper half, closed ones in the lower.

class EyeBlinksHuman : public EyeBlinks {
public:
    void OpenEyes() override;
    void CloseEyes() override { ShowEyes(false); }

private:
    void ShowEyes(bool areOpen);
};

/// Shows the expression that the passenger's clips ask for.
class FaceExpressionsHuman : public SceneComponent {
public:
    enum class Expression { Default, Neutral, Happy, Excited, Negative, Scared, Sick };

    static void Describe(TypeBuilder<FaceExpressionsHuman>& type);

    void SetExpression(Expression expression);

private:
    void OnStarted() override { prevExpression = currentExpression; }
    void OnFrame() override;

    Expression currentExpression = Expression::Neutral;
    Expression prevExpression = Expression::Neutral;
    Ref<Renderer> faceRenderer;
};
