#pragma once

#include "engine/events/Subject.h"
#include "engine/scene/SceneComponent.h"

enum class ExpressionRequest { Default, Excited, Dancing, Surprised, ExcitedLoop };

/// Where anything in a journey asks its engines to pull a face.
class JourneyExpressionController : public SceneComponent {
public:
    static void Describe(TypeBuilder<JourneyExpressionController>& type) {
        type.Operation("ChangeExpression", &JourneyExpressionController::ChangeExpression);
    }

    void ChangeExpression(ExpressionRequest requestedExpression) {
        expressionChangeRequest.OnNext(requestedExpression);
    }

    Subject<ExpressionRequest> expressionChangeRequest;
};
