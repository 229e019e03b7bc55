#pragma once

class Object;

void BuildLoadingScene(Object& root);
void BuildKitTransitioner(Object& root);

void RegisterKit();
