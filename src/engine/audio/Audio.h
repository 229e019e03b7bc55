#pragma once

// What holds for every sound of the run.
class Audio {
 public:
  // Holds all sound where it is. An effect that is asked for meanwhile is dropped.
  static void SetPaused(bool paused);
  static bool IsPaused();
  // The same while the application is in the background. Neither pause lifts the other.
  static void SetInBackground(bool inBackground);

  // Takes the output back after something else has used it.
  static void ResetOutput();

 private:
  friend class AudioSource;

  bool IsSilenced() const { return _paused || _inBackground; }
  void UpdateDevice() const;

  bool _paused = false;
  bool _inBackground = false;
  int _sourceCount = 0;
  // The source whose clip the device holds as its music, or 0.
  int _musicSource = 0;
  bool _musicPaused = false;
};
