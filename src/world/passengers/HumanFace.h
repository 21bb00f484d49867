#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/resources/MaterialValues.h"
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

    struct ExpressionData {
        std::string_view name;
        Vec4 TextrueTransforms;  ///< The picture's scale and offset.
    };

    static void Describe(TypeBuilder<FaceExpressionsHuman>& type);

    FaceExpressionsHuman();
    void SetExpression(Expression expression);

private:
    void OnStarted() override;
    void OnFrame() override;

    Expression currentExpression = Expression::Neutral;
    std::array<ExpressionData, 7> expressionDatas;  ///< In the order of `Expression`.
    Ref<Renderer> faceRenderer;
    std::optional<MaterialValues> propertyBlock;  ///< The face's own values, as last set.
    Expression prevExpression = Expression::Neutral;
};
