#include "world/passengers/HumanFace.h"

namespace {

struct ExpressionData {
    std::string_view name;
    Vec4 TextrueTransforms;  ///< The picture's scale and offset.
};

/// In the order of `Expression`.
const std::array<ExpressionData, 7> expressionDatas{{
    {"Default", {0.25f, 0.25f, 0, 0.75f}},
    {"Neutral", {0.25f, 0.25f, 0, 0.75f}},
    {"Happy", {0.25f, 0.25f, 0.25f, 0.75f}},
    {"Excited", {0.25f, 0.25f, 0.5f, 0.75f}},
    {"Negative", {0.25f, 0.25f, 0.75f, 0.75f}},
    {"Scared", {0.25f, 0.25f, 0, 0.5f}},
    {"Sick", {0.25f, 0.25f, 0.25f, 0.5f}},
}};

void MoveToHalf(MaterialValues& values, bool upper) {
    constexpr float Middle = 0.4999f;
    Vec2 offset = values.MainTextureOffset();
    while (upper && offset.y < Middle) offset.y += 0.5f;
    while (!upper && offset.y > Middle) offset.y -= 0.5f;
    values.SetMainTextureOffset(offset);
}

}  // namespace

void EyeBlinksHuman::OpenEyes() {
    lastBlinkTime = Time::Now();
    ShowEyes(true);
}

void EyeBlinksHuman::ShowEyes(bool areOpen) {
    MoveToHalf(*faceRenderer->GetMaterial(), areOpen);
    // Once an expression has been shown, the renderer's own values hide the material's.
    if (faceRenderer->Values().pictureWindow) MoveToHalf(faceRenderer->Values(), areOpen);
}

void FaceExpressionsHuman::Describe(TypeBuilder<FaceExpressionsHuman>& type) {
    type.Field("currentExpression", &FaceExpressionsHuman::currentExpression);
    type.Field("faceRenderer", &FaceExpressionsHuman::faceRenderer);
}

void FaceExpressionsHuman::SetExpression(Expression expression) {
    faceRenderer->Values().SetVector("_BaseMap_ST", expressionDatas.at(std::size_t(expression)).TextrueTransforms);
}

void FaceExpressionsHuman::OnFrame() {
    if (std::exchange(prevExpression, currentExpression) != currentExpression) SetExpression(currentExpression);
}
