/*
 * Chooses which cell of the face picture is seen by moving the texture's offset. An expression
 * sets the whole cell, while a blink only shifts the offset by half the picture's height, so the
 * two combine without knowing of each other.
 */
#include "world/passengers/HumanFace.h"

namespace {

void MoveToHalf(MaterialValues& values, bool upper) {
    // Just under a half, so that an offset of 0.5 counts as the upper half despite rounding.
    // Closing takes 0.75 to 0.25 and 0.5 to 0; opening takes them back, and an offset already in
    // the right half stays.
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

// Cells of a quarter of the picture: the upper row has open eyes.
FaceExpressionsHuman::FaceExpressionsHuman()
    : expressionDatas{{
          {"Default", {0.25f, 0.25f, 0, 0.75f}},
          {"Neutral", {0.25f, 0.25f, 0, 0.75f}},
          {"Happy", {0.25f, 0.25f, 0.25f, 0.75f}},
          {"Excited", {0.25f, 0.25f, 0.5f, 0.75f}},
          {"Negative", {0.25f, 0.25f, 0.75f, 0.75f}},
          {"Scared", {0.25f, 0.25f, 0, 0.5f}},
          {"Sick", {0.25f, 0.25f, 0.25f, 0.5f}},
      }} {}

void FaceExpressionsHuman::OnStarted() {
    propertyBlock.emplace();
    // The starting expression counts as shown, so OnFrame writes nothing until it changes.
    prevExpression = currentExpression;
}

void FaceExpressionsHuman::SetExpression(Expression expression) {
    // A call can come before OnStarted has made the block.
    if (!propertyBlock) propertyBlock.emplace();
    *propertyBlock = faceRenderer->Values();
    // The block was just filled from the renderer, so its other values survive being written back.
    // Happy is 2 in the enum and picks the third entry, offset 0.25, 0.75. The offsets all lie in
    // the open-eyed half.
    propertyBlock->SetVector("_BaseMap_ST", expressionDatas.at(std::size_t(expression)).TextrueTransforms);
    faceRenderer->Values() = *propertyBlock;
}

void FaceExpressionsHuman::OnFrame() {
    if (std::exchange(prevExpression, currentExpression) != currentExpression) SetExpression(currentExpression);
}
