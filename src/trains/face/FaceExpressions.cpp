/*
 * Compares the animated expression with the last frame's and, on a change, puts the matching
 * texture on the face's renderer.
 */
#include "trains/face/FaceExpressions.h"

#include "engine/render/Renderer.h"
#include "engine/render/resources/Texture.h"

void FaceExpressions::ExpressionData::Describe(TypeBuilder<ExpressionData>& type) {
    type.Field("name", &ExpressionData::name);
    type.Field("ExpressionTexture", &ExpressionData::ExpressionTexture);
}

void FaceExpressions::Describe(TypeBuilder<FaceExpressions>& type) {
    type.Field("currentExpression", &FaceExpressions::currentExpression);
    type.Field("expressionDatas", &FaceExpressions::expressionDatas);
    type.Field("faceRenderer", &FaceExpressions::faceRenderer);
}

// A direct call to SetExpression leaves currentExpression alone, so its picture stays until the
// clip next changes the field.
void FaceExpressions::OnFrame() {
    if (currentExpression != prevExpression) SetExpression(currentExpression);
    prevExpression = currentExpression;
}

void FaceExpressions::SetExpression(Expression expression) {
    const auto index = static_cast<std::size_t>(expression);
    // The enum's value is the index and the entry's name is not consulted: Smiling is 2, so it
    // needs at least three entries.
    if (index < expressionDatas.size())
        faceRenderer->Values().SetTexture("_BaseMap", expressionDatas[index].ExpressionTexture);
}
