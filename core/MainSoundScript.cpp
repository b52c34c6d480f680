#include "core/MainSoundScript.h"

#include "engine/GameObject.h"

engine::Handle<MainSoundScript> MainSoundScript::main;
engine::Handle<MainSoundScript> MainSoundScript::instance;
bool MainSoundScript::PlayTure = false;

void MainSoundScript::Reset()
{
    main = nullptr;
    instance = nullptr;
    PlayTure = false;
}

void MainSoundScript::Awake()
{
    if (instance && instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(GetGameObject());
    main = this;
    audiosource = GetComponent<engine::AudioSource>();
}

void MainSoundScript::Start()
{
    if (instance.Get() != this) {
        return;
    }
    main = this;
    audiosource = GetComponent<engine::AudioSource>();
}

void MainSoundScript::OnDestroy()
{
    if (main.Get() == this) {
        main = nullptr;
    }
    if (instance.Get() == this) {
        instance = nullptr;
        PlayTure = false;
    }
}

void MainSoundScript::PlaySound()
{
    if (PlayTure) {
        return;
    }
    if (engine::AudioSource* source = audiosource.Get()) {
        source->Play();
    }
    PlayTure = true;
}

void MainSoundScript::StopSound()
{
    if (engine::AudioSource* source = audiosource.Get()) {
        source->Stop();
    }
    PlayTure = false;
}

void MainSoundScript::MuteOn()
{
    if (engine::AudioSource* source = audiosource.Get()) {
        source->SetMute(true);
    }
}

void MainSoundScript::MuteOff()
{
    if (engine::AudioSource* source = audiosource.Get()) {
        source->SetMute(false);
    }
}
