// The .NET side of the save-file interop tests: the game's PlayerData as a [Serializable] C#
// class, written and read with BinaryFormatter. Compiled as Assembly-CSharp.exe it writes the
// same LibraryName as the game's build; under any other name it shows that readers accept any.
//
//   peer new FILE
//   peer write FILE playerCoin likedFacebook likedInstagram likedYoutube isGuestPlayer NAME
//   peer show FILE
//
// NAME is "hex:" followed by the UTF-8 bytes in hex (so no shell or runtime encoding can touch
// it), or "<absent>". show prints the six members as rps-save does, in UTF-8.
using System;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerData {
  public int playerCoin;
  public bool likedFacebook;
  public bool likedInstagram;
  public bool likedYoutube;
  public bool isGuestPlayer;
  public string guestPlayerName;

  public PlayerData() {
    playerCoin = 100;
    likedFacebook = false;
    likedInstagram = false;
    likedYoutube = false;
    isGuestPlayer = false;
    guestPlayerName = "";
  }
}

// Finds this peer's PlayerData whatever library the stream names.
sealed class AnyLibraryBinder : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    if (typeName == "PlayerData") return typeof(PlayerData);
    throw new SerializationException("unexpected type " + typeName + " in " + assemblyName);
  }
}

public static class SavePeer {
  static string Flag(bool value) { return value ? "true" : "false"; }

  static string DecodeName(string argument) {
    if (argument == "<absent>") return null;
    if (!argument.StartsWith("hex:")) throw new ArgumentException("name must be hex: or <absent>");
    string hex = argument.Substring(4);
    var bytes = new byte[hex.Length / 2];
    for (int i = 0; i < bytes.Length; ++i) bytes[i] = Convert.ToByte(hex.Substring(2 * i, 2), 16);
    return new UTF8Encoding(false, true).GetString(bytes);
  }

  static void Write(string path, PlayerData data) {
    using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, data);
  }

  static int Show(string path) {
    var formatter = new BinaryFormatter();
    formatter.Binder = new AnyLibraryBinder();
    PlayerData data;
    using (var file = File.OpenRead(path)) data = (PlayerData)formatter.Deserialize(file);
    var output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
    output.NewLine = "\n";
    output.WriteLine("playerCoin=" + data.playerCoin);
    output.WriteLine("likedFacebook=" + Flag(data.likedFacebook));
    output.WriteLine("likedInstagram=" + Flag(data.likedInstagram));
    output.WriteLine("likedYoutube=" + Flag(data.likedYoutube));
    output.WriteLine("isGuestPlayer=" + Flag(data.isGuestPlayer));
    output.WriteLine("guestPlayerName=" + (data.guestPlayerName ?? "<absent>"));
    output.Flush();
    return 0;
  }

  public static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "new") {
      Write(args[1], new PlayerData());
      return 0;
    }
    if (args.Length == 2 && args[0] == "show") return Show(args[1]);
    if (args.Length == 8 && args[0] == "write") {
      var data = new PlayerData();
      data.playerCoin = int.Parse(args[2]);
      data.likedFacebook = bool.Parse(args[3]);
      data.likedInstagram = bool.Parse(args[4]);
      data.likedYoutube = bool.Parse(args[5]);
      data.isGuestPlayer = bool.Parse(args[6]);
      data.guestPlayerName = DecodeName(args[7]);
      Write(args[1], data);
      return 0;
    }
    Console.Error.WriteLine("usage: peer new FILE | peer show FILE | peer write FILE coin fb ig yt guest NAME");
    return 2;
  }
}
