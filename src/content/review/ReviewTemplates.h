#pragma once

class Object;

void BuildReviewPanel(Object& root);

void RegisterReview();
