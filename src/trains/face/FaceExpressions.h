#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneComponent.h"

class Renderer;
class Texture;

/// Swaps the face's picture when a clip changes `currentExpression`.
class FaceExpressions : public SceneComponent {
public:
    /// `A` to `H` are mouth shapes.
    enum class Expression {
        Default,
        Neutral,
        Smiling,
        Excited,
        Effort,
        Sleeping,
        Yawn,
        A,
        B,
        C,
        D,
        E,
        F,
        G,
        H,
        Determined
    };

    struct ExpressionData {
        static void Describe(TypeBuilder<ExpressionData>& type);

        std::string name;
        AssetRef<Texture> ExpressionTexture;
    };

    static void Describe(TypeBuilder<FaceExpressions>& type);

    /// Does nothing for one that has no picture.
    void SetExpression(Expression expression);

private:
    /// Not at the start: a clip may have changed it by then.
    void OnCreated() override { prevExpression = currentExpression; }
    void OnFrame() override;

    Expression currentExpression = Expression::Neutral;
    std::vector<ExpressionData> expressionDatas;  ///< In the order of `Expression`.
    Ref<Renderer> faceRenderer;

    Expression prevExpression = Expression::Neutral;
};
